#pragma once
// A one-line text input. Typing (SDL text input with IME, or the console's `type`) replaces the text;
// the placeholder shows while it is empty.
#include <string>

#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

class InputField : public ComponentOf<InputField, Selectable> {
public:
    Ref<Text> textComponent;
    Ref<GameObject> placeholder;
    int characterLimit = 0;  // in characters (code points); 0 = none
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text without events (code does this).
    void SetText(std::string text);
    // What a finished edit does: sets the text, then tells the listeners. Invalid UTF-8 is dropped.
    void SetTextAsTyped(std::string text);

    // One input per scene has focus: the last one pressed, until its edit ends or it is disabled.
    bool focused() const;
    void OnPointerDown(glm::vec2 pixel) override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;

private:
    void Refresh();
    std::string text_;
};

}  // namespace engine
