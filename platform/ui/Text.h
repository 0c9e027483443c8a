#pragma once
// A text label (UTF-8). Labels take no pointer presses unless asked to.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

class Text : public ComponentOf<Text, Graphic> {
public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 36.0f;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
};

// Sets the label on `object` (a widget found by child index); nothing without the object or its label.
inline void SetLabelText(GameObject* object, const std::string& text) {
    if (auto* label = object ? object->GetComponent<Text>() : nullptr) label->text = text;
}

}  // namespace engine
