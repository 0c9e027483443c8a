#include "DistanceField.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "InsideVote.h"
#include "ParallelFor.h"
#include "TriangleBvh.h"
#include "bake/InternalTriangles.h"

namespace cloudlib {
namespace {

// Distances along one row of cells parallel to x. The previous cell's nearest triangle, and its distance plus
// the step (distance is 1-Lipschitz), bound the next one, which prunes most of the tree.
void DistanceRow(const TriangleBvh& bvh, const BakeGrid& grid, uint32_t y, uint32_t z, float* out) {
    const glm::vec3 cell = grid.cellSize();
    const float exactWithin = kExactCells * std::max({cell.x, cell.y, cell.z});
    const float slack = kFarSlackCells * std::min({cell.x, cell.y, cell.z});
    float previous = INFINITY;
    uint32_t nearest = UINT32_MAX;
    for (uint32_t x = 0; x < grid.cells.x; ++x) {
        const float bound = std::isfinite(previous) ? (previous + cell.x) * 1.0001f + 1e-6f : INFINITY;
        previous = std::sqrt(
            bvh.squaredDistance(grid.cellCentre(x, y, z), bound * bound, exactWithin, slack, &nearest));
        out[x] = previous;
    }
}

}  // namespace

std::vector<float> BakeSignedDistance(const TriangleMesh& mesh, const BakeGrid& grid) {
    const float far = glm::length(grid.boxMax - grid.boxMin);
    std::vector<float> distances(grid.cellCount(), far);
    if (mesh.triangles.empty()) return distances;
    const TriangleBvh bvh(SurfaceOf(mesh));
    const size_t rows = size_t(grid.cells.y) * grid.cells.z;
    ParallelFor(rows, 8, [&](size_t begin, size_t end) {
        for (size_t row = begin; row < end; ++row) {
            const uint32_t y = uint32_t(row % grid.cells.y), z = uint32_t(row / grid.cells.y);
            DistanceRow(bvh, grid, y, z, &distances[grid.cellIndex(0, y, z)]);
        }
    });
    const std::vector<uint8_t> inside = InsideCells(mesh, grid);
    for (size_t i = 0; i < distances.size(); ++i)
        if (inside[i]) distances[i] = -distances[i];
    return distances;
}

}  // namespace cloudlib
