/*
 * Records each graphic's alpha on activation, children included, and scales it every frame until
 * the time is up.
 */
#include "platform/ui/TimedFade.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"

namespace engine {

void TimedFade::OnEnable() {
    // Must come before the list is rebuilt, or Collect would record the faded alphas as the
    // graphics' own.
    Apply(0.0f);  // what the last activation faded comes back
    graphics_.clear();
    Collect(gameObject());
    elapsed_ = 0.0f;
    ended_ = false;
}

void TimedFade::Update() {
    if (ended_) return;
    elapsed_ += Time::deltaTime;
    const float fraction = seconds > 0.0f ? std::min(elapsed_ / seconds, 1.0f) : 1.0f;
    Apply(fraction);
    if (fraction < 1.0f) return;
    // Set before the listeners run, so one that reactivates the object keeps its fresh start.
    ended_ = true;
    onFaded.Invoke();
}

void TimedFade::Collect(GameObject& object) {
    for (const auto& component : object.components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
            graphics_.push_back({Ref<Graphic>(graphic), graphic->color.a});
    for (Transform* child : object.transform().children()) Collect(child->gameObject());
}

void TimedFade::Apply(float fraction) {
    // With endAlpha 0.25, halfway gives 0.625.
    const float factor = 1.0f + (endAlpha - 1.0f) * fraction;
    for (const Faded& faded : graphics_)
        if (faded.graphic) faded.graphic->color.a = faded.alpha * factor;
}

}  // namespace engine
