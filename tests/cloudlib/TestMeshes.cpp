/*
 * Builds triangle meshes for tests, packs them into the flat arrays the baker reads, and gives a
 * closed-form box distance to check results against. A mesh from one of the makers can pass
 * through FlipWinding or Merge before MakeBakeRecord flattens it. BakeRecord::input then lends out
 * pointers into that record, so the record must outlive the returned value and its vectors must
 * not change meanwhile.
 */
#include "TestMeshes.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "CloudMesh.h"

namespace cloudlib::test {

TriangleMesh MakeBoxMesh(glm::vec3 lo, glm::vec3 hi) {
    TriangleMesh m;
    // Bit 0 of the index picks x, bit 1 y and bit 2 z, so corner 5 is (hi.x, lo.y, hi.z). The
    // triangle table relies on this numbering.
    for (int i = 0; i < 8; ++i)
        m.vertices.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    m.triangles = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                   {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    return m;
}

TriangleMesh MakeSphereMesh(glm::vec3 centre, float radius, int subdivisions) {
    TriangleMesh m = MakeIcosphere(subdivisions);
    for (auto& v : m.vertices) v = centre + v * radius;
    return m;
}

TriangleMesh FlipWinding(TriangleMesh mesh) {
    for (auto& t : mesh.triangles) std::swap(t.y, t.z);
    return mesh;
}

TriangleMesh Merge(const TriangleMesh& a, const TriangleMesh& b) {
    TriangleMesh m = a;
    const uint32_t shift = uint32_t(a.vertices.size());
    m.vertices.insert(m.vertices.end(), b.vertices.begin(), b.vertices.end());
    // Without the shift these triangles would use the first mesh's corners: after an 8-vertex box,
    // {0, 2, 1} becomes {8, 10, 9}.
    for (const auto& t : b.triangles) m.triangles.push_back(t + shift);
    return m;
}

// Both counts are numbers of array elements, not of points or triangles: a box gives 24 and 36.
InputData BakeRecord::input() const {
    return {vertices.data(),
            int32_t(vertices.size()),
            0,
            indices.data(),
            int32_t(indices.size()),
            0,
            boxMin,
            boxMax,
            cells};
}

BakeRecord MakeBakeRecord(const TriangleMesh& mesh, glm::vec3 boxMin, glm::vec3 boxMax, glm::ivec3 cells) {
    BakeRecord r;
    for (const auto& v : mesh.vertices) r.vertices.insert(r.vertices.end(), {v.x, v.y, v.z});
    // Indices travel as floats, which hold whole numbers exactly only up to 2^24.
    for (const auto& t : mesh.triangles)
        r.indices.insert(r.indices.end(), {float(t.x), float(t.y), float(t.z)});
    for (int a = 0; a < 3; ++a) r.boxMin[a] = boxMin[a], r.boxMax[a] = boxMax[a], r.cells[a] = cells[a];
    return r;
}

float BoxDistance(glm::vec3 p, glm::vec3 lo, glm::vec3 hi) {
    const glm::vec3 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    const glm::vec3 q = glm::abs(p - centre) - half;
    // Outside, the first term is the distance; inside it is zero and the largest q, the nearest
    // face, counts. For a box from 0 to 2, (3, 1, 1) gives 1 and (1, 1, 1.5) gives -0.5.
    return glm::length(glm::max(q, glm::vec3(0.0f))) + std::min(std::max({q.x, q.y, q.z}), 0.0f);
}

}  // namespace cloudlib::test
