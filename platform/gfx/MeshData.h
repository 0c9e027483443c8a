#pragma once
// Triangle meshes on the CPU side, before upload with Renderer::CreateMesh.
// Front faces wind clockwise seen from outside in the left-handed world (see Camera.h), which is
// counter-clockwise on screen after the camera's Z flip; the back faces are culled.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine::gfx {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};      // (0, 0) is the bottom-left of a texture
    glm::vec4 colour{1.0f};  // multiplied with the material colour: lets one mesh carry several colours
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle

    // Appends `part` moved by `transform` and tinted: how small meshes are built from shapes and how
    // static furniture is merged into one draw. A mirroring transform keeps faces pointing outward.
    void Append(const MeshData& part, const glm::mat4& transform = glm::mat4(1.0f),
                glm::vec4 tint = glm::vec4(1.0f));
    size_t triangleCount() const { return indices.size() / 3; }
};

// Puts every triangle's winding in the front-face order given by its vertex normals.
void OrientTriangles(MeshData& mesh, size_t firstIndex = 0);

}  // namespace engine::gfx
