#pragma once
// A scroll view: dragging moves its content rectangle inside its own (the viewport), which usually also
// carries a RectMask. A drag that starts on a button inside the content passes to the scroll view once the
// finger has moved kDragThreshold pixels; the button then does not click.
#include <glm/vec2.hpp>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

class ScrollRect : public ComponentOf<ScrollRect, Selectable> {
public:
    static constexpr float kDragThreshold = 24.0f;  // pixels

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    // Scroll position 0..1 along each axis (0: the start, top or left).
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);

    bool WantsDrag() const override { return true; }
    void OnPointerDown(glm::vec2 pixel) override { lastPixel_ = pixel; }
    void OnDrag(glm::vec2 pixel) override;
    void Update() override { Clamp(); }

private:
    glm::vec2 Overflow() const;  // how far the content reaches beyond the viewport, in canvas units
    void Clamp();
    glm::vec2 lastPixel_{0.0f};
};

}  // namespace engine
