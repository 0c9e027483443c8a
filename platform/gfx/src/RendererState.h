#pragma once
// Everything the renderer's passes share: resources, built-in programs, the lighting environment,
// per-frame statistics. One per Renderer, touched only on the rendering thread.
//
// Every pass sets all the GL state it relies on when it starts, so foreign GL code (a native
// library's render event) may leave any state behind without breaking the next pass.
#include <functional>
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "GpuResources.h"
#include "ShaderProgram.h"
#include "platform/gfx/RenderTypes.h"

namespace engine::gfx {

struct RendererState {
    explicit RendererState(GLuint instanceBuffer) : resources(instanceBuffer) {}

    GpuResources resources;
    std::unique_ptr<ShaderProgram> meshProgram, shadowProgram, skyProgram, blitProgram, uiProgram;
    GLuint emptyVertexArray = 0;  // full-screen triangles need a bound vertex array and no attributes
    TextureId whiteTexture;       // stands in for "no texture" so one program serves every material
    Environment environment;
    FrameStats stats;
    std::function<glm::ivec2()> defaultFramebufferSize;
    // The part of the default framebuffer drawn into (x, y from the bottom-left, width, height); zero size:
    // all of it.
    glm::ivec4 frame{0};
    std::vector<glm::mat4> instanceScratch;  // reused between views to avoid reallocations
};

// Binds the target's framebuffer and sets the viewport to all of it; returns its size in pixels.
glm::ivec2 BindTarget(RendererState& state, RenderTargetId target);

// Draws one full-screen triangle with the program already in use.
void DrawFullscreenTriangle(RendererState& state);

}  // namespace engine::gfx
