#pragma once
// The renderer that draws the running scene, for components that own GPU resources of their own (render
// textures, full-screen shaders). Null headless, and once the windowed runtime has gone (its resources went
// with it). Main thread only; the windowed runtime sets it.
#include <functional>

namespace engine {
namespace gfx {
class Renderer;
}

gfx::Renderer* ActiveRenderer();
// Replacing the renderer (or clearing it) first tells every listener, while the old renderer and its
// context are still there: what they made with it goes with it, and what they handed to others must be
// taken back now.
void SetActiveRenderer(gfx::Renderer* renderer);

using RendererListenerId = int;
RendererListenerId AddRendererGoingListener(std::function<void()> listener);
void RemoveRendererGoingListener(RendererListenerId id);

}  // namespace engine
