/*
 * Pointer positions and held deflections both pass through Shape into SetInput, which stores the
 * axes and moves the handle to match. The keyboard's share is added only when Direction is read,
 * so it never moves the handle. While held_ has a value, drags, releases and disabling leave the
 * stick as it is.
 */
#include "platform/ui/Joystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/input/KeyboardStick.h"
#include "platform/scene/GameObject.h"

namespace engine {

glm::vec2 Joystick::Direction() const {
    if (held_) return input_;
    // Clamped per axis, not by length: 0.8 from the finger plus 0.5 from the keyboard reads as 1.
    return glm::clamp(input_ + KeyboardStick::Deflection(), glm::vec2(-1.0f), glm::vec2(1.0f));
}

void Joystick::Awake() {
    if (handle) return;
    if (Transform* first = transform().GetChild(0)) handle = first->gameObject().GetComponent<RectTransform>();
}

// A hidden stick lets go: the release of its finger may never come.
void Joystick::OnDisable() {
    if (!held_) SetInput({0.0f, 0.0f});
}

void Joystick::OnDrag(glm::vec2 pixel) {
    const RectTransform* base = GetComponent<RectTransform>();
    if (!interactable || held_ || !base) return;
    const Rect rect = base->PixelRect();
    const float radius = std::min(rect.size().x, rect.size().y) * 0.5f;
    if (radius <= 0.0f) return;
    SetInput(Shape((pixel - rect.center()) / radius));
}

void Joystick::OnPointerUp(glm::vec2, bool) {
    if (!held_) SetInput({0.0f, 0.0f});
}

void Joystick::SetHeldDeflection(glm::vec2 deflection) {
    if (deflection == glm::vec2(0.0f)) {
        held_.reset();
        SetInput({0.0f, 0.0f});
        return;
    }
    held_ = Shape(deflection);
    SetInput(*held_);
}

glm::vec2 Joystick::Shape(glm::vec2 deflection) const {
    const float length = glm::length(deflection);
    // Beyond the dead zone the length is kept, not rescaled: 0.11 passes as 0.11, while (1.2,
    // 1.6), of length 2, becomes (0.6, 0.8).
    if (!(length > deadZone)) return {0.0f, 0.0f};  // also NaN
    return length > 1.0f ? deflection / length : deflection;
}

// The handle sits at the deflection, in the base's own canvas units.
void Joystick::SetInput(glm::vec2 input) {
    input_ = input;
    const RectTransform* base = GetComponent<RectTransform>();
    if (!handle || !base) return;
    const glm::vec2 size = base->CanvasRect().size();
    handle->anchoredPosition = input * std::min(size.x, size.y) * 0.5f;
}

}  // namespace engine
