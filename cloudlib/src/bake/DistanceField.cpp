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

// Proven lower bounds of the distance to the surface anywhere in the grid, from a coarse lattice of cell
// centres (every kStep-th cell on each axis, with a margin beyond the box) searched exactly: distance is
// 1-Lipschitz, so d(p) >= lower(q) - |p - q| for every lattice point q. Far from the surface the bound from a
// lattice point behind p (away from the surface) is nearly tight, so a cell whose nearest triangle is its
// neighbour's needs no search to prove it.
// Cost: one nearest-triangle search per kStep^3 cells (on every core); a bound costs up to ~(2 kRadius + 1)^3
// lattice reads and stops at the first that is good enough.
class DistanceBounds {
public:
    static constexpr int kStep = 2;    // cells between lattice points
    static constexpr int kRadius = 2;  // lattice steps a bound looks out, on each axis

    DistanceBounds(const TriangleBvh& bvh, const BakeGrid& grid);

    // The largest bound at cell (x, y, z) the lattice proves, or the first found that reaches `enough`.
    float lowerBound(uint32_t x, uint32_t y, uint32_t z, float enough) const;

private:
    struct Neighbour {
        int64_t offset;  // in lattice points, from the lattice point at or below the cell
        float distance;  // from the cell centre, world units
    };

    size_t latticeIndex(int64_t i, int64_t j, int64_t k) const {
        return size_t((k * size_.y + j) * size_.x + i);
    }

    glm::ivec3 size_{0};                            // lattice points per axis, margins included
    std::vector<float> lower_;                      // per lattice point
    std::vector<std::vector<Neighbour>> stencils_;  // per cell position between lattice points, nearest first
};

constexpr int kMargin = DistanceBounds::kRadius + 1;  // lattice points beyond the box on each side

int StencilClass(glm::ivec3 r) { return (r.z * DistanceBounds::kStep + r.y) * DistanceBounds::kStep + r.x; }

DistanceBounds::DistanceBounds(const TriangleBvh& bvh, const BakeGrid& grid) {
    const glm::vec3 cell = grid.cellSize();
    for (int a = 0; a < 3; ++a) size_[a] = int(grid.cells[a] + kStep - 1) / kStep + 2 * kMargin;
    lower_.resize(size_t(size_.x) * size_.y * size_.z);
    // Lattice point (i, j, k) sits on the centre of cell ((i, j, k) - kMargin) * kStep, inside or out.
    auto centre = [&](int i, int j, int k) {
        return grid.cellCentre(0, 0, 0) + glm::vec3(glm::ivec3(i, j, k) - kMargin) * float(kStep) * cell;
    };
    const size_t rows = size_t(size_.y) * size_.z;
    ParallelFor(rows, 4, [&](size_t begin, size_t end) {
        for (size_t row = begin; row < end; ++row) {
            const int j = int(row % size_.y), k = int(row / size_.y);
            float previous = INFINITY;
            uint32_t near = TriangleBvh::kNone;
            for (int i = 0; i < size_.x; ++i) {
                const NearestTriangle n = bvh.nearest(centre(i, j, k), (previous + kStep * cell.x) * 1.0001f,
                                                      near, DistanceTolerance{});
                previous = n.distance, near = n.triangle;
                lower_[latticeIndex(i, j, k)] = n.lower;
            }
        }
    });
    stencils_.resize(kStep * kStep * kStep);
    for (int rz = 0; rz < kStep; ++rz)
        for (int ry = 0; ry < kStep; ++ry)
            for (int rx = 0; rx < kStep; ++rx) {
                const glm::ivec3 r(rx, ry, rz);
                std::vector<Neighbour>& stencil = stencils_[StencilClass(r)];
                for (int dk = -kRadius; dk <= kRadius + 1; ++dk)
                    for (int dj = -kRadius; dj <= kRadius + 1; ++dj)
                        for (int di = -kRadius; di <= kRadius + 1; ++di) {
                            const glm::ivec3 cells = glm::ivec3(di, dj, dk) * kStep - r;  // lattice - cell
                            if (glm::any(glm::greaterThan(glm::abs(cells), glm::ivec3(kRadius * kStep))))
                                continue;
                            stencil.push_back({(int64_t(dk) * size_.y + dj) * size_.x + di,
                                               glm::length(glm::vec3(cells) * cell)});
                        }
                std::sort(stencil.begin(), stencil.end(),
                          [](const Neighbour& l, const Neighbour& r) { return l.distance < r.distance; });
            }
}

float DistanceBounds::lowerBound(uint32_t x, uint32_t y, uint32_t z, float enough) const {
    const glm::ivec3 cellIndex(x, y, z);
    const glm::ivec3 base = cellIndex / kStep + kMargin;
    const float* origin = &lower_[latticeIndex(base.x, base.y, base.z)];
    float best = 0.0f;
    for (const Neighbour& n : stencils_[StencilClass(cellIndex % kStep)]) {
        best = std::max(best, origin[n.offset] - n.distance);
        if (best >= enough) break;
    }
    return best;
}

// Distances along one row of cells parallel to x. The previous cell's nearest triangle, and its distance plus
// the step (distance is 1-Lipschitz), bound the next one from above, the lattice from below: far from the
// surface the two usually meet within the slack, and no search is needed.
void DistanceRow(const TriangleBvh& bvh, const BakeGrid& grid, const DistanceBounds& bounds,
                 const DistanceTolerance& tolerance, uint32_t y, uint32_t z, float* out) {
    const float step = grid.cellSize().x;
    float previous = INFINITY;
    uint32_t nearest = TriangleBvh::kNone;
    for (uint32_t x = 0; x < grid.cells.x; ++x) {
        const glm::vec3 p = grid.cellCentre(x, y, z);
        const float guess = nearest == TriangleBvh::kNone ? INFINITY : bvh.distanceTo(p, nearest);
        const float known = std::isfinite(guess) ? bounds.lowerBound(x, y, z, tolerance.reach(guess)) : 0.0f;
        const NearestTriangle n =
            bvh.nearest(p, (previous + step) * 1.0001f + 1e-6f, nearest, tolerance, known);
        previous = out[x] = n.distance;
        nearest = n.triangle;
    }
}

}  // namespace

std::vector<float> BakeSignedDistance(const TriangleMesh& mesh, const BakeGrid& grid) {
    const float far = glm::length(grid.boxMax - grid.boxMin);
    std::vector<float> distances(grid.cellCount(), far);
    if (mesh.triangles.empty()) return distances;
    const TriangleBvh bvh(SurfaceOf(mesh));
    const glm::vec3 cell = grid.cellSize();
    const DistanceTolerance tolerance{kExactCells * std::max({cell.x, cell.y, cell.z}),
                                      kFarSlackCells * std::min({cell.x, cell.y, cell.z})};
    const DistanceBounds bounds(bvh, grid);
    const size_t rows = size_t(grid.cells.y) * grid.cells.z;
    ParallelFor(rows, 8, [&](size_t begin, size_t end) {
        for (size_t row = begin; row < end; ++row) {
            const uint32_t y = uint32_t(row % grid.cells.y), z = uint32_t(row / grid.cells.y);
            DistanceRow(bvh, grid, bounds, tolerance, y, z, &distances[grid.cellIndex(0, y, z)]);
        }
    });
    const std::vector<uint8_t> inside = InsideCells(mesh, grid);
    for (size_t i = 0; i < distances.size(); ++i)
        if (inside[i]) distances[i] = -distances[i];
    return distances;
}

}  // namespace cloudlib
