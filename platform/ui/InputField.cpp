#include "platform/ui/InputField.h"

#include "platform/base/Utf8.h"

namespace engine {

void InputField::SetText(std::string text) {
    text_ = utf8::Truncate(utf8::Sanitize(text), characterLimit);
    Refresh();
}

void InputField::SetTextAsTyped(std::string text) {
    if (!interactable) return;
    SetText(std::move(text));
    onValueChanged.Invoke(text_);
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(glm::vec2) {
    if (interactable) focused_ = true;
}

void InputField::Refresh() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->SetActive(text_.empty());
}

}  // namespace engine
