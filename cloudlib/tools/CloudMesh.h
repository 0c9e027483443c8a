#pragma once
// Cloud-shaped meshes for baking: heaps of lumpy, flat-bottomed blobs (displaced icospheres), the same for
// the same seed. Each blob is a closed mesh; the blobs of a heap overlap, as an artist's would.
#include <cstdint>
#include <glm/vec3.hpp>

#include "bake/TriangleMesh.h"

namespace cloudlib {

struct CloudMeshSpec {
    glm::vec3 boxMin{0.0f, 0.0f, 0.0f};
    glm::vec3 boxMax{2048.0f, 256.0f, 2048.0f};
    int blobs = 24;        // spread over heaps of about four
    int subdivisions = 3;  // 20 x 4^subdivisions triangles a blob (3: 1280, 4: 5120)
    uint32_t seed = 1;
};

TriangleMesh MakeCloudMesh(const CloudMeshSpec& spec);

// A closed unit sphere, 20 x 4^subdivisions triangles wound counter-clockwise seen from outside.
TriangleMesh MakeIcosphere(int subdivisions);

// The same surface with twice the triangles: each triangle split in two at the middle of its longest edge.
TriangleMesh SplitEveryTriangle(const TriangleMesh& mesh);

}  // namespace cloudlib
