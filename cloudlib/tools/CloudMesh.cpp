/*
 * Builds triangle meshes from an icosahedron that is refined into a sphere, then copied,
 * stretched, rippled and cut flat into blobs. MakeCloudMesh makes the sphere once and appends a
 * displaced copy per blob; one Dice runs through all of them, so adding or dropping a draw changes
 * the blobs that follow. SplitEveryTriangle stands apart and refines a given mesh without moving
 * its surface.
 */
#include "CloudMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>

namespace cloudlib {
namespace {

// Small deterministic generator (the standard distributions differ between library versions).
class Dice {
public:
    // The + 1 gives seed 0 the state 1; from state 0 the shifts below would yield nothing but
    // zeros.
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Unit() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly, so the result runs from 0 to 16777215/16777216 and
        // never reaches 1.
        return float(state_ >> 8) * (1.0f / 16777216.0f);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    uint32_t state_;
};

TriangleMesh Icosahedron() {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    TriangleMesh m;
    m.vertices = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                  {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    m.triangles = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                   {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                   {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (auto& v : m.vertices) v = glm::normalize(v);
    return m;
}

// Splits every triangle into four, new vertices pushed out to the unit sphere. Keeps the outward winding.
TriangleMesh Subdivide(const TriangleMesh& in) {
    TriangleMesh out;
    out.vertices = in.vertices;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
    // Both triangles at an edge must get the same new vertex or the mesh would no longer be
    // closed, so the key is the edge with its smaller index first. The first round turns 12
    // vertices and 30 edges into 42 vertices.
    auto middle = [&](uint32_t a, uint32_t b) {
        const auto key = std::minmax(a, b);
        auto found = middles.find(key);
        if (found != middles.end()) return found->second;
        out.vertices.push_back(glm::normalize(out.vertices[a] + out.vertices[b]));
        return middles[key] = uint32_t(out.vertices.size() - 1);
    };
    for (const glm::uvec3& t : in.triangles) {
        const uint32_t ab = middle(t.x, t.y), bc = middle(t.y, t.z), ca = middle(t.z, t.x);
        out.triangles.insert(out.triangles.end(),
                             {{t.x, ab, ca}, {t.y, bc, ab}, {t.z, ca, bc}, {ab, bc, ca}});
    }
    return out;
}

// Lumps: a few sine waves over the sphere's directions, amplitude about 15% of the radius.
float Lumpiness(glm::vec3 d, const glm::vec3 (&waves)[3]) {
    float sum = 0.0f;
    // Frequencies 3, 5 and 7 with weights 1, 1/2 and 1/3 sum to at most 1.83, so the factor stays
    // between 0.835 and 1.165.
    for (int i = 0; i < 3; ++i) sum += std::sin(glm::dot(d, waves[i]) * (3.0f + i * 2.0f)) / float(i + 1);
    return 1.0f + 0.09f * sum;
}

void AddBlob(TriangleMesh& mesh, const TriangleMesh& sphere, glm::vec3 centre, glm::vec3 radius, float floorY,
             Dice& dice) {
    // Braced lists evaluate left to right, which fixes the order of these nine draws.
    const glm::vec3 waves[3] = {{dice.Range(-1, 1), dice.Range(-1, 1), dice.Range(-1, 1)},
                                {dice.Range(-1, 1), dice.Range(-1, 1), dice.Range(-1, 1)},
                                {dice.Range(-1, 1), dice.Range(-1, 1), dice.Range(-1, 1)}};
    const uint32_t first = uint32_t(mesh.vertices.size());
    for (const glm::vec3& d : sphere.vertices) {
        glm::vec3 p = centre + d * radius * Lumpiness(d, waves);
        p.y = std::max(p.y, floorY);  // cumulus bases are flat
        mesh.vertices.push_back(p);
    }
    for (const glm::uvec3& t : sphere.triangles) mesh.triangles.push_back(t + first);
}

}  // namespace

TriangleMesh MakeIcosphere(int subdivisions) {
    TriangleMesh sphere = Icosahedron();
    for (int i = 0; i < subdivisions; ++i) sphere = Subdivide(sphere);
    return sphere;
}

TriangleMesh MakeCloudMesh(const CloudMeshSpec& spec) {
    const TriangleMesh sphere = MakeIcosphere(spec.subdivisions);
    Dice dice(spec.seed);
    const glm::vec3 size = spec.boxMax - spec.boxMin;
    const float floorY = spec.boxMin.y + 0.25f * size.y;
    TriangleMesh mesh;
    glm::vec3 heap{0.0f};
    for (int b = 0; b < spec.blobs; ++b) {
        // Every fourth blob starts a new heap: 10 blobs make heaps of 4, 4 and 2.
        if (b % 4 == 0)
            heap = spec.boxMin + size * glm::vec3(dice.Range(0.15f, 0.85f), 0.45f, dice.Range(0.15f, 0.85f));
        const float r = dice.Range(0.06f, 0.11f) * std::min(size.x, size.z);
        // The cap on the height keeps the tops inside the box: a centre at up to 0.45 + 0.2, plus
        // 0.3 x 1.165, comes to 0.9995 of its height.
        const glm::vec3 radius(r, std::min(r * 0.8f, 0.3f * size.y), r);
        const glm::vec3 offset(dice.Range(-1.2f, 1.2f) * r, dice.Range(-0.1f, 0.2f) * size.y,
                               dice.Range(-1.2f, 1.2f) * r);
        AddBlob(mesh, sphere, heap + offset, radius, floorY, dice);
    }
    return mesh;
}

TriangleMesh SplitEveryTriangle(const TriangleMesh& mesh) {
    TriangleMesh out;
    out.vertices = mesh.vertices;
    out.triangles.reserve(mesh.triangles.size() * 2);
    for (const glm::uvec3& t : mesh.triangles) {
        // Rotate so that the longest edge runs from corner 0 to corner 1.
        glm::uvec3 r = t;
        // Turning the corners in a cycle keeps the winding, and >= lets a tie stop the search as
        // well.
        for (int k = 0; k < 3; ++k) {
            const auto length = [&](uint32_t a, uint32_t b) {
                return glm::distance(mesh.vertices[a], mesh.vertices[b]);
            };
            if (length(r.x, r.y) >= length(r.y, r.z) && length(r.x, r.y) >= length(r.z, r.x)) break;
            r = {r.y, r.z, r.x};
        }
        // The middle stays on the flat edge, so the surface does not move. Each triangle adds its
        // own vertex, even where a neighbour halves the same edge.
        out.vertices.push_back((mesh.vertices[r.x] + mesh.vertices[r.y]) * 0.5f);
        const uint32_t m = uint32_t(out.vertices.size() - 1);
        out.triangles.push_back({r.x, m, r.z});
        out.triangles.push_back({m, r.y, r.z});
    }
    return out;
}

}  // namespace cloudlib
