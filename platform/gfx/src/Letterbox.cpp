#include "platform/gfx/Letterbox.h"

#include <cmath>

namespace engine::gfx {

glm::ivec4 LandscapeFrame(glm::ivec2 window) {
    constexpr float kAspect = 16.0f / 9.0f;  // the frame a turned phone's game is designed for
    if (window.y <= window.x) return {0, 0, window.x, window.y};
    const int height = static_cast<int>(std::lround(static_cast<float>(window.x) / kAspect));
    return {0, (window.y - height) / 2, window.x, height};
}

}  // namespace engine::gfx
