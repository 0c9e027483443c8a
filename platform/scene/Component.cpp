/*
 * Passes a component's requests on to its scene, which keeps the running state, the routines and
 * the delayed calls; the enabled flag is the one thing changed here.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

namespace engine {

// The awoken, started and running flags, owner and serial keep their defaults, so a copy goes
// through Awake and Start itself.
Component::Component(const Component& other) : life_(std::make_shared<Lifetime>()), enabled_(other.enabled_) {}

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an active owner in a started scene the flag is just stored; Start, Activate or
    // OnAttached reads it later.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !scene().started()) return;
    if (enabled)
        scene().EnableComponent(*this);
    else
        scene().DisableComponent(*this);
}

void Component::StartCoroutine(Routine routine) { scene().StartRoutine(*this, std::move(routine)); }
void Component::StopAllCoroutines() { scene().StopRoutines(*this); }
void Component::Invoke(std::function<void()> call, float seconds) {
    scene().AddDelayedCall(*this, std::move(call), seconds);
}
void Component::CancelInvoke() { scene().CancelDelayedCalls(*this); }

}  // namespace engine
