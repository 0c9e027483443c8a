/*
 * Turns SDL events into edits of the focused field while there is one; Focus switches SDL's text
 * input along with the field, and HandleEvent's result tells the caller whether the event is
 * spent.
 */
#include "platform/window/TextEntry.h"

#include <SDL2/SDL.h>

#include "platform/base/Utf8.h"

namespace engine {

void TextEntry::Focus(InputField* field) {
    field_ = Ref<InputField>(field);
    composition_.clear();
    // Moving straight from one field to another leaves SDL's text input running, since it is
    // already active.
    if (field && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!field && SDL_IsTextInputActive()) SDL_StopTextInput();
}

bool TextEntry::HandleEvent(const SDL_Event& event) {
    InputField* field = field_.Get();
    if (!field) return false;
    switch (event.type) {
        case SDL_TEXTINPUT:
            composition_.clear();
            field->SetText(field->text() + event.text.text);
            return true;
        case SDL_TEXTEDITING:
            composition_ = event.edit.text;
            return true;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // During a composition Backspace belongs to the IME, whose shortened text arrives as
            // SDL_TEXTEDITING; the field's committed text stays as it is.
            if (key == SDLK_BACKSPACE && composition_.empty()) {
                std::string text = field->text();
                utf8::PopCodePoint(text);
                field->SetText(std::move(text));
            } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE ||
                       key == SDLK_AC_BACK) {
                EndEdit();
            }
            return true;  // while typing, keys do not walk or press buttons
        }
        default:  // key releases go on, so nothing held before the edit stays held
            return false;
    }
}

}  // namespace engine
