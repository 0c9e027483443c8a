#include "platform/window/TextEntry.h"

#include <emscripten/emscripten.h>

#include "platform/base/Utf8.h"

// Typing in the browser goes through the page's hidden input element, so that a phone shows its keyboard
// and a desktop its IME; the element hands its text to the window's queue (upnest_text_input).
namespace engine {
namespace {

// clang-format off
EM_JS(void, FocusTextElement, (int focused), {
    const element = document.getElementById('upnest-text');
    if (!element) return;
    if (focused) element.focus(); else element.blur();
});
// clang-format on

}  // namespace

void TextEntry::Focus(InputField* field) {
    const bool wasActive = static_cast<bool>(field_);
    field_ = Ref<InputField>(field);
    composition_.clear();
    if (static_cast<bool>(field) != wasActive) FocusTextElement(field ? 1 : 0);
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
