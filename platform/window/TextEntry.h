#pragma once
// Typing into the focused text input: SDL text input runs while an InputField has focus (which
// brings up a phone's keyboard and the desktop's IME), typed text and Backspace edit the field live,
// Return (or the back key) ends the edit, which tells the field's listeners. The IME's unfinished
// composition is kept here for drawing.
#include <string>

#include "platform/gfx/WindowEvent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/InputField.h"

namespace engine {

class Scene;

class TextEntry {
public:
    // Once a frame, after the scene's step: follows the focus.
    void Track(const Scene& scene);
    bool active() const { return static_cast<bool>(field_); }
    // Text, composition and editing keys while active; returns whether the event was used.
    bool HandleEvent(const WindowEvent& event);
    const std::string& composition() const { return composition_; }

private:
    void Focus(InputField* field);
    void EndEdit();

    Ref<InputField> field_;
    std::string composition_;
};

}  // namespace engine
