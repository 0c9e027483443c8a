#pragma once
// GLSL ES 3.00 sources of the renderer's own passes; nothing desktop-only, so they run on phones and WebGL2.
#include <string_view>

namespace engine::gfx::shaders {

// Attribute locations shared by the mesh and shadow programs.
enum Attribute : unsigned {
    Position = 0,
    Normal = 1,
    Uv = 2,
    Colour = 3,
    Model0 = 4
};  // Model0..Model0+3: mat4 columns

extern const std::string_view meshVertex;
extern const std::string_view meshFragment;
extern const std::string_view shadowVertex;
extern const std::string_view shadowFragment;
// Draws one triangle covering the screen from gl_VertexID; passes vUv (0,0 bottom-left).
extern const std::string_view fullscreenVertex;
extern const std::string_view skyFragment;
extern const std::string_view blitFragment;
extern const std::string_view uiVertex;
extern const std::string_view uiFragment;

}  // namespace engine::gfx::shaders
