#pragma once
// The renderer that draws the running scene, for components that own GPU resources of their own (render
// textures, full-screen shaders). Null headless, and once the windowed runtime has gone (its resources went
// with it). Main thread only; the windowed runtime sets it.
namespace engine {
namespace gfx {
class Renderer;
}

gfx::Renderer* ActiveRenderer();
void SetActiveRenderer(gfx::Renderer* renderer);

}  // namespace engine
