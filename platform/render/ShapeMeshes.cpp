#include "platform/render/ShapeMeshes.h"

#include "platform/gfx/Shapes.h"

namespace engine {

// Sixteen sides: round enough at room distances, and a software rasteriser pays for every triangle.
gfx::MeshData ShapeMeshData(MeshRenderer::Shape shape) {
    switch (shape) {
        case MeshRenderer::Shape::Sphere:
            return gfx::MakeSphere(0.5f, 16, 12);
        case MeshRenderer::Shape::Cylinder:
            return gfx::MakeCylinder(0.5f, 2.0f, 16);
        case MeshRenderer::Shape::Capsule:
            return gfx::MakeCapsule(0.5f, 2.0f, 16, 6);
        case MeshRenderer::Shape::Plane:
            return gfx::MakePlane({1.0f, 1.0f});
        case MeshRenderer::Shape::Quad:
            return gfx::MakeQuad({1.0f, 1.0f});
        default:
            return gfx::MakeBox({1.0f, 1.0f, 1.0f});
    }
}

}  // namespace engine
