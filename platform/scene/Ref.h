#pragma once
// References between scene objects and components. A Ref reads as gone (false, null) once the object it
// names has been destroyed, so holders never touch freed memory.
#include <memory>

namespace engine {

// Owned by every GameObject and Component; Refs watch it.
struct Lifetime {};
using LifetimeToken = std::shared_ptr<Lifetime>;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? object->lifetime() : std::weak_ptr<Lifetime>{}) {}
    template <class U>
    Ref(const Ref<U>& other) : object_(other.Get()), life_(other.Get() ? other.Get()->lifetime() : std::weak_ptr<Lifetime>{}) {}

    T* Get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<Lifetime> life_;
};

}  // namespace engine
