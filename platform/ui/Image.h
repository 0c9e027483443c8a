#pragma once
// A picture: a sprite by name (drawn art is looked up by the renderer), tinted by the colour.
#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

class Image : public ComponentOf<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    std::string sprite;  // empty: a plain rectangle in the colour
    Type type = Type::Simple;
    float fillAmount = 1.0f;  // Filled only, 0..1, left to right
};

}  // namespace engine
