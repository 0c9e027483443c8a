#pragma once
// The on-screen joystick: a round base (this object's rectangle) with a handle (its first child). A finger
// pressed on the base drags the handle within the base's radius; releasing recentres it. The axes follow
// the handle, each -1..1; a deflection below the dead zone reads as zero and one beyond the rim as the
// rim. On a desktop the keyboard's deflection (KeyboardStick) adds to the finger's. A held deflection
// (the console's) replaces both until it is released.
#include <glm/vec2.hpp>
#include <optional>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Joystick : public ComponentOf<Joystick, Selectable> {
public:
    float deadZone = 0.1f;    // fraction of the base's radius
    Ref<RectTransform> handle;  // the first child's rectangle when not set

    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    glm::vec2 Direction() const;

    // Holds the stick at `deflection` (as a finger would, so the dead zone applies); zero lets go.
    void SetHeldDeflection(glm::vec2 deflection);
    bool held() const { return held_.has_value(); }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(glm::vec2 pixel) override { OnDrag(pixel); }
    void OnDrag(glm::vec2 pixel) override;
    void OnPointerUp(glm::vec2 pixel, bool over) override;

private:
    glm::vec2 Shape(glm::vec2 deflection) const;
    void SetInput(glm::vec2 input);

    glm::vec2 input_{0.0f};
    std::optional<glm::vec2> held_;
};

}  // namespace engine
