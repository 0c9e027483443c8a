/*
 * Turns presses into events, and sends a held button's release when it is disabled.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerDown(glm::vec2) {
    if (interactable) onPress.Invoke();
}

void Button::OnPointerUp(glm::vec2, bool over) {
    if (!interactable) return;
    onRelease.Invoke();
    if (over && isActiveAndEnabled()) Click();
}

void Button::OnDisable() {
    if (!pressed()) return;
    // Voids the stored presses, so the pointer's later release no longer reaches OnPointerUp and
    // onRelease is not sent twice.
    CancelPresses();
    if (interactable) onRelease.Invoke();
}

}  // namespace engine
