#pragma once
// A control that takes pointer presses. Receives the press and release of a pointer that went down on
// it; a non-interactable control swallows them.
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;
    bool pressed() const { return pressedCount_ > 0; }

    // Called by the event system. `over` tells whether the release happened over this control.
    virtual void OnPointerDown(glm::vec2 pixel) { (void)pixel; }
    virtual void OnPointerUp(glm::vec2 pixel, bool over) { (void)pixel; (void)over; }
    virtual void OnDrag(glm::vec2 pixel) { (void)pixel; }
    // A control that moves with a dragging finger (a scroll view, a slider) keeps its drags; others hand
    // a long drag on to the nearest such control above them.
    virtual bool WantsDrag() const { return false; }

protected:
    // Forgets every press held on it: the event system delivers none of their releases.
    void CancelPresses();

private:
    friend class EventSystem;
    int pressedCount_ = 0;
    unsigned cancellations_ = 0;  // a press taken before the latest cancellation is forgotten
};

}  // namespace engine
