#pragma once
// Something drawn in a canvas. Graphics with raycastTarget take pointer presses: the topmost one under
// the pointer receives it, and blocks what lies beneath.
#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace engine {

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
};

}  // namespace engine
