#pragma once
// Vectors for the bake's large arrays, whose every element a parallel loop writes after they are made:
// std::vector would first zero them all on one thread, tens of megabytes for a big mesh, only to be
// overwritten.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace cloudlib {

// Makes elements without a value (default-initialised) when no value is given, like `new T[n]`.
template <typename T>
struct DefaultInitAllocator : std::allocator<T> {
    DefaultInitAllocator() = default;
    template <typename U>
    DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}

    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

template <typename T>
using FilledLater = std::vector<T, DefaultInitAllocator<T>>;

}  // namespace cloudlib
