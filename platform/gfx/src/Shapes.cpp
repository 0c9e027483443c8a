/*
 * Generates vertex and index data for simple solids and flat shapes centred on the origin. Flat
 * faces come from AddFace or literal corners, while round shapes describe a profile that Lathe
 * revolves about Y, with Disc closing the cylinder ends. The helpers append to one MeshData and
 * index from its current vertex count, so they can be combined in sequence. Each shape passes
 * through Finished before it is returned.
 */
#include "platform/gfx/Shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine::gfx {
namespace {

// One ring of a surface of revolution about Y.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;  // (outward radial part, Y part)
    float v;
};

// Corners must follow the perimeter, since the quad is split along the diagonal from a to c.
void AddQuadIndices(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Revolves the profile; the seam column is doubled so u runs 0..1 without wrapping.
void Lathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    // Eight segments make nine columns: the first and last share a position but carry u 0 and u 1.
    const auto columns = static_cast<uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile) {
        for (int j = 0; j <= segments; ++j) {
            const float angle = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(angle), s = std::sin(angle);
            mesh.vertices.push_back({{p.radius * c, p.y, p.radius * s},
                                     glm::normalize(glm::vec3(p.normal.x * c, p.normal.y, p.normal.x * s)),
                                     {static_cast<float>(j) / static_cast<float>(segments), p.v}});
        }
    }
    // Written as ring + 1 < size so an empty profile does not wrap around in unsigned arithmetic.
    for (uint32_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            // With 9 columns and base 0, ring 1 column 2 starts at vertex 11 and joins 12, 21 and
            // 20.
            const uint32_t a = base + ring * columns + j;
            AddQuadIndices(mesh, a, a + 1, a + columns + 1, a + columns);
        }
    }
}

// Has its own vertices rather than sharing the rim of the side, so the flat normal gives a hard
// edge.
void Disc(MeshData& mesh, float radius, float y, float normalY, int segments) {
    const auto centre = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0.0f, y, 0.0f}, {0.0f, normalY, 0.0f}, {0.5f, 0.5f}});
    for (int j = 0; j < segments; ++j) {
        const float angle = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
        const float c = std::cos(angle), s = std::sin(angle);
        mesh.vertices.push_back(
            {{radius * c, y, radius * s}, {0.0f, normalY, 0.0f}, {0.5f + 0.5f * c, 0.5f + 0.5f * s}});
        // The last slice wraps to the first rim vertex. No doubled seam is needed because the UVs
        // are a planar projection of the circle.
        const auto next = static_cast<uint32_t>((j + 1) % segments);
        mesh.indices.insert(mesh.indices.end(),
                            {centre, centre + 1 + static_cast<uint32_t>(j), centre + 1 + next});
    }
}

// Quarter-circle profile from the equator (at yCentre) to a pole, for spheres and capsule ends.
void AppendCap(std::vector<ProfilePoint>& profile, float radius, float yCentre, float direction, int rings,
               float vEquator, float vPole) {
    // Emits rings + 1 points, both ends included. The unit normal doubles as the offset from the
    // cap centre, and a direction of -1 bends the arc down.
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings);
        const float angle = t * glm::half_pi<float>();
        const glm::vec2 n{std::cos(angle), direction * std::sin(angle)};
        profile.push_back({radius * n.x, yCentre + radius * n.y, n, vEquator + (vPole - vEquator) * t});
    }
}

void AddFace(MeshData& mesh, glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
    // Takes the normal from the face centre, which works only for a box around the origin and a
    // centre that is not zero.
    const glm::vec3 normal = glm::normalize(centre);
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({centre - u - v, normal, {0, 0}});
    mesh.vertices.push_back({centre + u - v, normal, {1, 0}});
    mesh.vertices.push_back({centre + u + v, normal, {1, 1}});
    mesh.vertices.push_back({centre - u + v, normal, {0, 1}});
    AddQuadIndices(mesh, base, base + 1, base + 2, base + 3);
}

// The builders index without regard to facing: both cylinder discs use the same order although
// their normals are opposite. Orientation is therefore left to this one last step.
MeshData Finished(MeshData mesh) {
    OrientTriangles(mesh);
    return mesh;
}
}  // namespace

MeshData MakeBox(glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    MeshData mesh;
    // u and v chosen so each face reads upright from outside (v up, or toward +Z on top/bottom).
    AddFace(mesh, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0});
    AddFace(mesh, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0});
    AddFace(mesh, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0});
    AddFace(mesh, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0});
    AddFace(mesh, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z});
    AddFace(mesh, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z});
    return Finished(std::move(mesh));
}

MeshData MakePlane(glm::vec2 size, glm::vec2 uvRepeat) {
    MeshData mesh;
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 up{0, 1, 0};
    // The UVs run up to uvRepeat, so with a repeating texture {4, 2} tiles four times along X and
    // twice along Z.
    mesh.vertices = {{{-h.x, 0, -h.y}, up, {0, 0}},
                     {{h.x, 0, -h.y}, up, {uvRepeat.x, 0}},
                     {{h.x, 0, h.y}, up, uvRepeat},
                     {{-h.x, 0, h.y}, up, {0, uvRepeat.y}}};
    AddQuadIndices(mesh, 0, 1, 2, 3);
    return Finished(std::move(mesh));
}

MeshData MakeQuad(glm::vec2 size) {
    MeshData mesh;
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 towardViewer{0, 0, -1};
    mesh.vertices = {{{-h.x, -h.y, 0}, towardViewer, {0, 0}},
                     {{h.x, -h.y, 0}, towardViewer, {1, 0}},
                     {{h.x, h.y, 0}, towardViewer, {1, 1}},
                     {{-h.x, h.y, 0}, towardViewer, {0, 1}}};
    AddQuadIndices(mesh, 0, 1, 2, 3);
    return Finished(std::move(mesh));
}

MeshData MakeCylinder(float radius, float height, int segments) {
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    MeshData mesh;
    const float h = height * 0.5f;
    Lathe(mesh, {{radius, -h, {1, 0}, 0.0f}, {radius, h, {1, 0}, 1.0f}}, segments);
    Disc(mesh, radius, h, 1.0f, segments);
    Disc(mesh, radius, -h, -1.0f, segments);
    return Finished(std::move(mesh));
}

MeshData MakeSphere(float radius, int segments, int rings) {
    // A capsule as tall as its diameter has no straight part. The ring count spans pole to pole,
    // so each cap gets half: 16 becomes 8, and anything below 6 becomes 2.
    return MakeCapsule(radius, 2.0f * radius, segments, std::max(rings / 2, 2));
}

MeshData MakeCapsule(float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    // The height includes both caps: radius 0.5 and height 2 leave 0.5 on either side of the
    // middle. A height under the diameter is treated as a sphere.
    const float halfStraight = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    std::vector<ProfilePoint> bottom;
    AppendCap(bottom, radius, -halfStraight, -1.0f, rings, 0.5f, 0.0f);
    // AppendCap runs from equator to pole, so the bottom cap is reversed to make the profile climb
    // steadily from the lower pole. Lathe then joins the two equator rings, which forms the
    // straight side.
    profile.assign(bottom.rbegin(), bottom.rend());
    AppendCap(profile, radius, halfStraight, 1.0f, rings, 0.5f, 1.0f);
    MeshData mesh;
    Lathe(mesh, profile, segments);
    return Finished(std::move(mesh));
}

}  // namespace engine::gfx
