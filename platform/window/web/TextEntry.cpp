#include "platform/window/TextEntry.h"

#include "platform/base/Utf8.h"

// Typing in the browser comes from the page's hidden input element (upnest_text_input), whose focus
// follows this one's field (TextElementFocus).
namespace engine {

void TextEntry::Focus(InputField* field) {
    field_ = Ref<InputField>(field);
    composition_.clear();
}

bool TextEntry::HandleEvent(const WindowEvent& event) {
    InputField* field = field_.Get();
    if (!field) return false;
    switch (event.type) {
        case BrowserEvent::Type::Text:
            composition_.clear();
            field->SetText(field->text() + event.text);
            return true;
        case BrowserEvent::Type::Composition:
            composition_ = event.text;
            return true;
        case BrowserEvent::Type::KeyDown:
            if (event.code == "Backspace" && composition_.empty()) {
                std::string text = field->text();
                utf8::PopCodePoint(text);
                field->SetText(std::move(text));
            } else if (event.code == "Enter" || event.code == "NumpadEnter" || event.code == "Escape") {
                EndEdit();
            }
            return true;  // while typing, keys do not walk or press buttons
        default:          // key releases go on, so nothing held before the edit stays held
            return false;
    }
}

}  // namespace engine
