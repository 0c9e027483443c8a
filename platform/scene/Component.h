#pragma once
// A component: behaviour attached to a GameObject. When the scene calls each of its steps (Awake,
// OnEnable, Start, Update, OnDisable, OnDestroy, OnApplicationQuit, OnApplicationPause) is in
// platform/FRAME.md. Derive through ComponentOf<Derived> so that templates can be copied.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class BoxCollider;
class Collider2D;

class Component {
public:
    Component() : life_(std::make_shared<Lifetime>()) {}
    // A copy (of a template) is a new component: same settings, its own identity and owner.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A type without an Update of its own leaves the scene's update list after its first frame.
    virtual void Update() { noUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // 2D contacts of a collider on this object (or of a body here with colliders below it), delivered after
    // a physics step (platform/physics2d/Physics2D.h); `other` is the collider on the other side.
    virtual void OnCollisionEnter2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionStay2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionExit2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    // A 3D trigger box (BoxCollider with isTrigger) on this object, or another box it now touches, after
    // the frame's routines (platform/FRAME.md); `other` is the collider on the other side.
    virtual void OnTriggerEnter(BoxCollider& other) { (void)other; }

    virtual std::unique_ptr<Component> Clone() const = 0;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return running_; }

    // Runs a routine owned by this component; stopped when its object is deactivated or destroyed.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();
    // Calls `call` after `seconds` of scene time, unless this component is destroyed first.
    void Invoke(std::function<void()> call, float seconds);
    template <class T>
    void Invoke(void (T::*operation)(), float seconds) {
        T* self = static_cast<T*>(this);
        Invoke([self, operation] { (self->*operation)(); }, seconds);
    }
    void CancelInvoke();

    template <class T>
    T* GetComponent() const;

    const LifetimeToken& lifetime() const { return life_; }
    bool destroyRequested() const { return destroyRequested_; }
    int executionOrder() const { return executionOrder_; }
    uint64_t creationOrder() const { return serial_; }  // increases with every component attached

private:
    friend class GameObject;
    friend class Scene;

    LifetimeToken life_;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool running_ = false;   // active in hierarchy, enabled, and OnEnable has run
    bool updating_ = false;  // running and started: the one flag the frame loop reads
    bool destroyRequested_ = false;
    bool released_ = false;  // torn down; its memory goes at the end of the frame's destroys
    bool noUpdate_ = false;
    int executionOrder_ = 0;
    uint64_t serial_ = 0;  // creation order, the tie-break after execution order
};

// A component type that holds what cannot be copied (a file handler, a device) cannot sit in a template:
// copying it gives nothing, and the copy goes without it.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        if constexpr (std::is_copy_constructible_v<Derived>) {
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        } else {
            return nullptr;
        }
    }
};

}  // namespace engine

#include "platform/scene/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
}  // namespace engine
