#pragma once
// Fades its object's graphics (images and labels) out over `seconds` from each activation, then calls
// `onFaded` once: a panel that shows for a moment and goes (the bike's charge note, the next-day panel). The
// graphics take back their own alpha on the next activation. Time is the frame's elapsed seconds, so the end
// falls on the first frame at or after `seconds`.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace engine {

class Graphic;

class TimedFade : public ComponentOf<TimedFade> {
public:
    float seconds = 2.0f;
    // Alpha at the end, as a fraction of each graphic's own; 1 keeps the panel as it is until it goes.
    float endAlpha = 0.0f;
    Event<> onFaded;

    // Seconds since the last activation; at `seconds` or more the fade has ended.
    float elapsed() const { return elapsed_; }

    void OnEnable() override;
    void Update() override;

private:
    struct Faded {
        Ref<Graphic> graphic;
        float alpha;  // its own
    };
    void Collect(GameObject& object);
    void Apply(float fraction);
    std::vector<Faded> graphics_;
    float elapsed_ = 0.0f;
    bool ended_ = false;
};

}  // namespace engine
