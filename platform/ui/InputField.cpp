/*
 * Holds a text field's value and mirrors it into its text and placeholder objects. SetText changes
 * the value silently, while SetTextAsTyped also raises the events.
 */
#include "platform/ui/InputField.h"

#include "platform/base/Utf8.h"
#include "platform/ui/UiRegistry.h"

namespace engine {

void InputField::SetText(std::string text) {
    // Sanitized before truncating, so the limit applies to the text that is kept.
    text_ = utf8::Truncate(utf8::Sanitize(text), characterLimit);
    Refresh();
}

void InputField::SetTextAsTyped(std::string text) {
    if (!interactable) return;
    SetText(std::move(text));
    // Listeners get the stored text, which may be shorter than what was passed in.
    onValueChanged.Invoke(text_);
    UiRegistry::Of(scene()).Unfocus(*this);
    onEndEdit.Invoke(text_);
}

bool InputField::focused() const { return UiRegistry::Of(scene()).focusedField() == this; }

void InputField::OnPointerDown(glm::vec2) {
    if (interactable) UiRegistry::Of(scene()).Focus(this);
}

void InputField::OnDisable() { UiRegistry::Of(scene()).Unfocus(*this); }

void InputField::Refresh() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->SetActive(text_.empty());
}

}  // namespace engine
