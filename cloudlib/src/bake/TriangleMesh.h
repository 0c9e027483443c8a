#pragma once
// A triangle soup in world space and the grid of cells it is baked over.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace cloudlib {

struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<glm::uvec3> triangles;  // indices into vertices, every one checked to be in range
};

// Cells of equal size over the box; a cell's value is sampled at its centre.
struct BakeGrid {
    glm::vec3 boxMin{0.0f};
    glm::vec3 boxMax{1.0f};
    glm::uvec3 cells{1u};

    glm::vec3 cellSize() const { return (boxMax - boxMin) / glm::vec3(cells); }
    glm::vec3 CellCentre(uint32_t x, uint32_t y, uint32_t z) const {
        return boxMin + (glm::vec3(x, y, z) + 0.5f) * cellSize();
    }
    size_t cellCount() const { return size_t(cells.x) * cells.y * cells.z; }
    size_t CellIndex(uint32_t x, uint32_t y, uint32_t z) const {
        return (size_t(z) * cells.y + y) * cells.x + x;
    }
};

}  // namespace cloudlib
