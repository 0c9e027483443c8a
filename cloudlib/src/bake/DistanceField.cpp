#include "DistanceField.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <memory>

#include "InsideVote.h"
#include "ParallelFor.h"
#include "TriangleBvh.h"
#include "bake/InternalTriangles.h"

namespace cloudlib {
namespace {

constexpr uint32_t kNone = TriangleBvh::kNone;

// Every cell's nearest triangle found so far (kNone: none yet) and the point of it nearest to the cell.
struct Nearest {
    std::vector<glm::vec3> foot;
    std::vector<uint32_t> triangle;
};

// Grows the marked cells by `radius` cells along `axis`: a cell is marked when a mark lies at most `radius`
// cells behind or ahead of it. Along y and z whole x-rows are taken at once, so memory is read in order.
void Grow(std::vector<uint8_t>& marks, const BakeGrid& grid, int axis, uint32_t radius) {
    if (radius == 0) return;
    const std::vector<uint8_t> in = marks;
    const glm::uvec3 n = grid.cells;
    const uint32_t length = n[axis];
    // Bundles of lines along the axis: single rows along x; along y a z-plane, along z a y-row of x-lines.
    const size_t stride = axis == 0 ? 1 : axis == 1 ? n.x : size_t(n.x) * n.y;
    const uint32_t width = axis == 0 ? 1 : n.x;
    const size_t bundles = grid.cellCount() / (size_t(length) * width);
    const size_t bundleStride = axis == 1 ? size_t(n.x) * n.y : n.x;
    ParallelFor(bundles, axis == 0 ? 256 : 1, [&](size_t begin, size_t end) {
        std::vector<uint32_t> since(width);
        for (size_t b = begin; b < end; ++b) {
            const size_t first = b * bundleStride;
            auto pass = [&, count = width, reach = radius](uint32_t k) {
                const uint8_t* from = &in[first + k * stride];
                uint8_t* to = &marks[first + k * stride];
                uint32_t* steps = since.data();
                for (uint32_t w = 0; w < count; ++w) {
                    steps[w] = from[w] ? 0 : steps[w] + 1;
                    to[w] |= steps[w] <= reach;
                }
            };
            std::fill(since.begin(), since.end(), radius + 1);
            for (uint32_t k = 0; k < length; ++k) pass(k);
            std::fill(since.begin(), since.end(), radius + 1);
            for (uint32_t k = length; k-- > 0;) pass(k);
        }
    });
}

// Cells whose centres may lie within `reach` of a triangle: the cells that triangles' bounds overlap, grown
// by `reach` on every axis. Every cell within `reach` of the surface is among them, and few others.
std::vector<uint8_t> CellsNearTriangles(const TriangleBvh& bvh, const BakeGrid& grid, float reach) {
    const glm::vec3 cell = grid.cellSize();
    const glm::vec3 last(grid.cells - 1u);
    const glm::vec3 growth = glm::ceil(reach / cell);
    // Marks only ever go from 0 to 1, so threads may race on a byte: every store writes the same value.
    auto touched = std::make_unique<std::atomic<uint8_t>[]>(grid.cellCount());
    for (size_t i = 0; i < grid.cellCount(); ++i) touched[i].store(0, std::memory_order_relaxed);
    ParallelFor(bvh.triangleCount(), 1024, [&](size_t begin, size_t end) {
        for (size_t t = begin; t < end; ++t) {
            const auto [lo, hi] = bvh.BoundsOf(uint32_t(t));
            // In cells, not yet rounded down: floor is a call into the maths library on baseline x86-64.
            const glm::vec3 from = (lo - grid.boxMin) / cell, to = (hi - grid.boxMin) / cell;
            if (glm::any(glm::lessThan(to, -growth)) ||
                glm::any(glm::greaterThanEqual(from, last + growth + 1.0f)))
                continue;
            // Triangles just beyond the grid mark the cells at its edge: the growth reaches inwards from
            // there. Clamped to the cells first, the truncation rounds down.
            const glm::uvec3 a(glm::clamp(from, glm::vec3(0.0f), last)),
                b(glm::clamp(to, glm::vec3(0.0f), last));
            for (uint32_t z = a.z; z <= b.z; ++z)
                for (uint32_t y = a.y; y <= b.y; ++y)
                    for (uint32_t x = a.x; x <= b.x; ++x)
                        touched[grid.CellIndex(x, y, z)].store(1, std::memory_order_relaxed);
        }
    });
    std::vector<uint8_t> marks(grid.cellCount());
    for (size_t i = 0; i < marks.size(); ++i) marks[i] = touched[i].load(std::memory_order_relaxed);
    for (int axis = 0; axis < 3; ++axis) Grow(marks, grid, axis, uint32_t(growth[axis]));
    return marks;
}

// Exact nearest triangles of the cells near the surface, row by row along x: the previous cell's nearest
// triangle is tried first, and its distance plus the step bounds the search (distance is 1-Lipschitz).
void SearchNearSurface(const TriangleBvh& bvh, const BakeGrid& grid, float reach, Nearest& nearest) {
    const auto candidates = CellsNearTriangles(bvh, grid, reach);
    const float step = grid.cellSize().x;
    const size_t rows = size_t(grid.cells.y) * grid.cells.z;
    ParallelFor(rows, 8, [&](size_t begin, size_t end) {
        for (size_t row = begin; row < end; ++row) {
            const uint32_t y = uint32_t(row % grid.cells.y), z = uint32_t(row / grid.cells.y);
            const size_t first = grid.CellIndex(0, y, z);
            float previous = INFINITY;
            uint32_t guess = kNone;
            for (uint32_t x = 0; x < grid.cells.x; ++x) {
                if (!candidates[first + x]) {
                    previous = INFINITY, guess = kNone;
                    continue;
                }
                const float bound = std::min(reach, previous + step) * 1.0001f + 1e-6f;
                const glm::vec3 p = grid.CellCentre(x, y, z);
                const NearestTriangle n = bvh.Nearest(p, bound, guess);
                guess = n.triangle;
                previous = guess == kNone ? INFINITY : n.distance;
                if (guess != kNone) nearest.foot[first + x] = bvh.ClosestPointOn(p, guess);
                nearest.triangle[first + x] = guess;
            }
        }
    });
}

// Hands nearest points on along rows of cells parallel to `axis`, forward then back: a cell takes its
// neighbour's nearest point (and its triangle) where that is nearer than its own. Memory is read in order:
// along x a row at a time, along y and z whole x-rows at a time.
void PropagateAlong(int axis, const BakeGrid& grid, Nearest& nearest) {
    const glm::uvec3 n = grid.cells;
    const glm::vec3 cell = grid.cellSize();
    const size_t plane = size_t(n.x) * n.y;
    auto offer = [&](size_t from, size_t to, glm::vec3 p) {
        const uint32_t t = nearest.triangle[from];
        if (t == kNone || t == nearest.triangle[to]) return;
        const glm::vec3 offered = p - nearest.foot[from], own = p - nearest.foot[to];
        if (nearest.triangle[to] == kNone || glm::dot(offered, offered) < glm::dot(own, own))
            nearest.foot[to] = nearest.foot[from], nearest.triangle[to] = t;
    };
    auto centre = [&](uint32_t x, uint32_t y, uint32_t z) {
        return grid.boxMin + (glm::vec3(x, y, z) + 0.5f) * cell;
    };
    if (axis == 0) {
        ParallelFor(size_t(n.y) * n.z, 16, [&](size_t begin, size_t end) {
            for (size_t row = begin; row < end; ++row) {
                const uint32_t y = uint32_t(row % n.y), z = uint32_t(row / n.y);
                const size_t first = row * n.x;
                for (uint32_t x = 1; x < n.x; ++x) offer(first + x - 1, first + x, centre(x, y, z));
                for (uint32_t x = n.x - 1; x-- > 0;) offer(first + x + 1, first + x, centre(x, y, z));
            }
        });
        return;
    }
    // Work is split over the third axis: along y, over z-planes; along z, over y-rows.
    const int split = axis == 1 ? 2 : 1;
    const size_t stride = axis == 1 ? n.x : plane, splitStride = axis == 1 ? plane : n.x;
    ParallelFor(n[split], 1, [&](size_t begin, size_t end) {
        for (size_t s = begin; s < end; ++s) {
            auto sweep = [&](uint32_t from, uint32_t to) {
                glm::uvec3 c(0);
                c[split] = uint32_t(s), c[axis] = to;
                const size_t source = s * splitStride + from * stride, target = s * splitStride + to * stride;
                for (c.x = 0; c.x < n.x; ++c.x) offer(source + c.x, target + c.x, centre(c.x, c.y, c.z));
            };
            for (uint32_t k = 1; k < n[axis]; ++k) sweep(k - 1, k);
            for (uint32_t k = n[axis] - 1; k-- > 0;) sweep(k + 1, k);
        }
    });
}

// Surface beyond the grid is near no cell that searches: the cells on the grid's faces look for triangles
// nearer than the ones they were handed, and the propagation takes what they find inwards.
void SearchFromFaces(const TriangleBvh& bvh, const BakeGrid& grid, Nearest& nearest) {
    const glm::uvec3 n = grid.cells;
    ParallelFor(size_t(n.y) * n.z, 16, [&](size_t begin, size_t end) {
        for (size_t row = begin; row < end; ++row) {
            const uint32_t y = uint32_t(row % n.y), z = uint32_t(row / n.y);
            const bool wholeRow = y == 0 || y == n.y - 1 || z == 0 || z == n.z - 1;
            for (uint32_t x = 0; x < n.x; x += wholeRow || x == n.x - 1 ? 1 : n.x - 1) {
                const size_t i = grid.CellIndex(x, y, z);
                const glm::vec3 p = grid.CellCentre(x, y, z);
                const float held =
                    nearest.triangle[i] == kNone ? INFINITY : glm::distance(p, nearest.foot[i]) * 1.0001f;
                const NearestTriangle found = bvh.Nearest(p, held, kNone);
                if (found.triangle != kNone)
                    nearest.triangle[i] = found.triangle,
                    nearest.foot[i] = bvh.ClosestPointOn(p, found.triangle);
            }
        }
    });
}

}  // namespace

std::vector<float> BakeSignedDistance(const TriangleMesh& mesh, const BakeGrid& grid) {
    const float far = glm::length(grid.boxMax - grid.boxMin);
    const TriangleBvh bvh(mesh.vertices, SurfaceTriangles(mesh));
    if (bvh.empty()) return std::vector<float>(grid.cellCount(), far);
    // Cells beyond the box too, so that surface just outside it reaches the cells inside.
    const glm::vec3 cell = grid.cellSize();
    const BakeGrid padded{grid.boxMin - float(kMarginCells) * cell, grid.boxMax + float(kMarginCells) * cell,
                          grid.cells + 2u * uint32_t(kMarginCells)};
    Nearest nearest{std::vector<glm::vec3>(padded.cellCount()),
                    std::vector<uint32_t>(padded.cellCount(), kNone)};
    SearchNearSurface(bvh, padded, kExactCells * std::max({cell.x, cell.y, cell.z}), nearest);
    const auto [lo, hi] = bvh.bounds();
    const bool beyond =
        glm::any(glm::lessThan(lo, padded.boxMin)) || glm::any(glm::greaterThan(hi, padded.boxMax));
    static_assert(kPropagationRounds >= 2, "one round to bound the searches from the faces, one after them");
    for (int round = 0; round < kPropagationRounds; ++round) {
        if (round == 1 && beyond) SearchFromFaces(bvh, padded, nearest);
        for (int axis = 0; axis < 3; ++axis) PropagateAlong(axis, padded, nearest);
    }
    const std::vector<uint8_t> inside = InsideCells(mesh, grid);
    std::vector<float> distances(grid.cellCount());
    ParallelFor(size_t(grid.cells.y) * grid.cells.z, 64, [&](size_t begin, size_t end) {
        for (size_t row = begin; row < end; ++row) {
            const uint32_t y = uint32_t(row % grid.cells.y), z = uint32_t(row / grid.cells.y);
            const uint32_t* from =
                &nearest.triangle[padded.CellIndex(kMarginCells, y + kMarginCells, z + kMarginCells)];
            for (uint32_t x = 0; x < grid.cells.x; ++x) {
                // Measured to the whole triangle: nearer than its point handed on, never below the truth.
                const size_t i = grid.CellIndex(x, y, z);
                const float d = from[x] == kNone ? far : bvh.DistanceTo(grid.CellCentre(x, y, z), from[x]);
                distances[i] = inside[i] ? -d : d;
            }
        }
    });
    return distances;
}

}  // namespace cloudlib
