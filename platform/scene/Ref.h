#pragma once
// References between scene objects and components. A Ref reads as gone (false, null) once the object it
// names has been destroyed, so holders never touch freed memory.
//
// Refs are the way a component holds another object or component: a copy of a template (Scene::Instantiate)
// points the copy's Refs into the copy (see CopyPass.h), wherever they sit (members, vectors, optionals,
// events). Raw pointers and references are copied verbatim.
//
// Cost outside copies: a pointer and a weak pointer; each construction and destruction also reads one
// thread-local pointer. T need only be declared where a Ref<T> is copied; constructing one from a T* needs
// T's definition.
#include <memory>

#include "platform/scene/CopyPass.h"
#include "platform/scene/Lifetime.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() { Enlist(); }
    Ref(std::nullptr_t) { Enlist(); }
    Ref(T* object) : object_(object), life_(object ? object->lifetime() : std::weak_ptr<Lifetime>{}) {
        Enlist();
    }
    template <class U>
    Ref(const Ref<U>& other)
        : object_(other.Get()), life_(other.Get() ? other.Get()->lifetime() : std::weak_ptr<Lifetime>{}) {
        Enlist();
    }
    Ref(const Ref& other) : object_(other.object_), life_(other.life_) { Enlist(); }
    Ref(Ref&& other) noexcept : object_(other.object_), life_(std::move(other.life_)) { Enlist(); }
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;
    ~Ref() {
        if (CopyPass* pass = CopyPass::active()) pass->Forget(this);
    }

    T* Get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    void Enlist() {
        if (CopyPass* pass = CopyPass::active()) pass->Enlist(this, &Retarget);
    }
    // Converts only between T* and void*, so T may be incomplete here.
    static void Retarget(void* self, const CopyPass& pass) {
        Ref& ref = *static_cast<Ref*>(self);
        const void* address = ref.object_;
        if (pass.Remap(ref.life_, address)) ref.object_ = static_cast<T*>(const_cast<void*>(address));
    }

    T* object_ = nullptr;
    std::weak_ptr<Lifetime> life_;
};

}  // namespace engine
