#pragma once
// The unit mesh of each built-in shape of MeshRenderer, in its object's local space (scaled by the
// object's transform when drawn or baked).
#include "platform/gfx/MeshData.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

gfx::MeshData ShapeMeshData(MeshRenderer::Shape shape);

}  // namespace engine
