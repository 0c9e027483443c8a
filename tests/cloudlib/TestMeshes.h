#pragma once
// Small meshes with known distance fields, and the baker's record built from a mesh.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "bake/TriangleMesh.h"
#include "cloudlib/VessaPluginAdaptive.h"

namespace cloudlib::test {

// Axis-aligned box, 12 triangles wound outward.
TriangleMesh MakeBoxMesh(glm::vec3 lo, glm::vec3 hi);
TriangleMesh MakeSphereMesh(glm::vec3 centre, float radius, int subdivisions);
TriangleMesh FlipWinding(TriangleMesh mesh);
// Both meshes in one list, the second's indices shifted by the first's vertex count.
TriangleMesh Merge(const TriangleMesh& a, const TriangleMesh& b);

// The record as a host fills it, owning its arrays.
struct BakeRecord {
    std::vector<float> vertices, indices;
    float boxMin[3], boxMax[3];
    int32_t cells[3];
    InputData input() const;
};
BakeRecord MakeBakeRecord(const TriangleMesh& mesh, glm::vec3 boxMin, glm::vec3 boxMax, glm::ivec3 cells);

// Exact signed distance to an axis-aligned box (negative inside).
float BoxDistance(glm::vec3 p, glm::vec3 lo, glm::vec3 hi);

}  // namespace cloudlib::test
