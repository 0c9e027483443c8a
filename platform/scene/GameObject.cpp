/*
 * Keeps an object's own active flag and the derived one, active in the hierarchy, in step. A
 * change walks down the subtree, and the scene enables or disables each object's components on the
 * way.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : name(std::move(name)), scene_(&scene), life_(std::make_shared<Lifetime>()), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (Transform* parent = transform_.parent()) parent->TouchChildren();
    RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner and storage are settled before OnAttached, which may run Awake at once.
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    scene_->OnAttached(c);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // The children depend on this value alone, so an unchanged one ends the walk here.
    if (now == activeInHierarchy_) return;
    // Stored before the scene is told, so the callbacks it runs read the new state.
    activeInHierarchy_ = now;
    if (now)
        scene_->Activate(*this);
    else
        scene_->Deactivate(*this);
    for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

}  // namespace engine
