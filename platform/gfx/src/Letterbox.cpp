#include "platform/gfx/Letterbox.h"

#include <cmath>

namespace engine::gfx {

glm::ivec4 LandscapeFrame(glm::ivec2 window) {
    // The narrowest screen the seated view shows the whole laptop on (a 800x480 phone).
    constexpr float kNarrowest = 5.0f / 3.0f;
    if (window.x <= 0 || window.y <= 0 || window.x >= kNarrowest * window.y)
        return {0, 0, window.x, window.y};
    const int height = static_cast<int>(std::lround(static_cast<float>(window.x) / kNarrowest));
    return {0, (window.y - height) / 2, window.x, height};
}

}  // namespace engine::gfx
