#pragma once
// A window narrower than the game is designed for (taller than it is wide, or a squarish desktop window)
// shows the game in a landscape frame across its middle, with bars above and below; any wider window is
// all frame.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::gfx {

// x, y (from the bottom-left), width and height in the window's pixels.
glm::ivec4 LandscapeFrame(glm::ivec2 window);
inline bool IsLetterboxed(glm::ivec2 window, glm::ivec4 frame) { return frame.w < window.y; }

}  // namespace engine::gfx
