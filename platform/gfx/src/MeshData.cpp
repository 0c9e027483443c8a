/*
 * Merges transformed, tinted copies of mesh parts into one mesh and flips any triangle whose
 * winding disagrees with its vertex normals.
 */
#include "platform/gfx/MeshData.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <utility>

namespace engine::gfx {

void MeshData::Append(const MeshData& part, const glm::mat4& transform, glm::vec4 tint) {
    // Taken before any push, so part indices can be shifted: with 8 vertices already present,
    // index 2 becomes 10.
    const auto base = static_cast<uint32_t>(vertices.size());
    const size_t firstIndex = indices.size();
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex v : part.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalTransform * v.normal);
        v.colour *= tint;
        vertices.push_back(v);
    }
    for (uint32_t index : part.indices) indices.push_back(base + index);
    // A negative determinant means a mirror, which reverses winding; only the indices just added
    // are rechecked.
    if (glm::determinant(glm::mat3(transform)) < 0.0f) OrientTriangles(*this, firstIndex);
}

// firstIndex must be the start of a triangle; an incomplete trailing triangle is left alone.
void OrientTriangles(MeshData& mesh, size_t firstIndex) {
    for (size_t i = firstIndex; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 faceCross = glm::cross(b.position - a.position, c.position - a.position);
        // Front faces have their right-handed cross product pointing inward in this left-handed world.
        if (glm::dot(faceCross, a.normal + b.normal + c.normal) > 0.0f)
            std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

}  // namespace engine::gfx
