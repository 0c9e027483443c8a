#pragma once
// Primitive meshes, centred on their origin, sizes in metres. Compose them with MeshData::Append.
#include "platform/gfx/MeshData.h"

namespace engine::gfx {

MeshData MakeBox(glm::vec3 size = glm::vec3(1.0f));  // each face mapped to the whole texture
// Lies in XZ at y = 0 facing +Y; u runs along +X, v along +Z, repeated uvRepeat times.
MeshData MakePlane(glm::vec2 size = glm::vec2(10.0f), glm::vec2 uvRepeat = glm::vec2(1.0f));
// Lies in XY at z = 0 facing -Z (towards a camera looking along +Z); u along +X, v along +Y.
// The natural surface for a screen that shows a render texture.
MeshData MakeQuad(glm::vec2 size = glm::vec2(1.0f));
// Along Y, with caps. Height and radius as given (defaults: 2 m tall, 1 m across).
MeshData MakeCylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
MeshData MakeSphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Along Y; height includes both hemispherical ends.
MeshData MakeCapsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);

}  // namespace engine::gfx
