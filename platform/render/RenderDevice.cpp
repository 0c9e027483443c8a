#include "platform/render/RenderDevice.h"

namespace engine {
namespace {
gfx::Renderer* active = nullptr;
}

gfx::Renderer* ActiveRenderer() { return active; }
void SetActiveRenderer(gfx::Renderer* renderer) { active = renderer; }

}  // namespace engine
