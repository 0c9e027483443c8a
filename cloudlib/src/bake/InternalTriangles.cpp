#include "bake/InternalTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <numeric>

#include "ParallelFor.h"
#include "bake/CompressedBins.h"
#include "bake/RowCrossing.h"

namespace cloudlib {
namespace {

size_t HashOf(const glm::vec3& p) {
    uint32_t bits[3];
    std::memcpy(bits, &p, sizeof bits);
    return (size_t(bits[0]) * 73856093u) ^ (size_t(bits[1]) * 19349663u) ^ (size_t(bits[2]) * 83492791u);
}

// Corner number of every vertex, vertices at the same position sharing one: open addressing over a table of
// at least twice the vertices (a general hash map costs several times more here).
std::vector<uint32_t> WeldedCorners(const std::vector<glm::vec3>& vertices) {
    size_t capacity = 16;
    while (capacity < 2 * vertices.size()) capacity *= 2;
    std::vector<uint32_t> slots(capacity, UINT32_MAX);  // first vertex at the slot's position
    std::vector<uint32_t> corner(vertices.size());
    uint32_t corners = 0;
    for (size_t i = 0; i < vertices.size(); ++i) {
        size_t s = HashOf(vertices[i]) & (capacity - 1);
        while (slots[s] != UINT32_MAX && vertices[slots[s]] != vertices[i]) s = (s + 1) & (capacity - 1);
        if (slots[s] == UINT32_MAX)
            slots[s] = uint32_t(i), corner[i] = corners++;
        else
            corner[i] = corner[slots[s]];
    }
    return corner;
}

uint32_t Root(std::vector<uint32_t>& parent, uint32_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

// The part of every triangle: corners at the same position are one corner.
std::vector<uint32_t> PartOfEachTriangle(const TriangleMesh& mesh) {
    const std::vector<uint32_t> corner = WeldedCorners(mesh.vertices);
    std::vector<uint32_t> parent(corner.empty() ? 0 : *std::max_element(corner.begin(), corner.end()) + 1);
    std::iota(parent.begin(), parent.end(), 0u);
    for (const glm::uvec3& t : mesh.triangles) {
        const uint32_t a = Root(parent, corner[t.x]);
        parent[Root(parent, corner[t.y])] = a;
        parent[Root(parent, corner[t.z])] = a;
    }
    std::vector<uint32_t> part(mesh.triangles.size());
    for (size_t t = 0; t < part.size(); ++t) part[t] = Root(parent, corner[mesh.triangles[t].x]);
    return part;
}

// Cells over the mesh's bounds, about two for every triangle (so the work grows with the triangles).
class PartGrid {
public:
    explicit PartGrid(const TriangleMesh& mesh) {
        glm::vec3 hi(-INFINITY);
        lo_ = glm::vec3(INFINITY);
        for (const glm::vec3& v : mesh.vertices) lo_ = glm::min(lo_, v), hi = glm::max(hi, v);
        const glm::vec3 size = hi - lo_;
        const float largest = std::max({size.x, size.y, size.z});
        // The side that gives the wanted number of cells over the axes that have an extent.
        double volume = 1.0;
        int axes = 0;
        for (int a = 0; a < 3; ++a)
            if (size[a] > 1e-6f * largest) volume *= size[a], ++axes;
        const double wanted = std::clamp(2.0 * double(mesh.triangles.size()), 1.0, double(kMaxCells));
        const float side = axes == 0 ? 1.0f : float(std::pow(volume / wanted, 1.0 / axes));
        for (int a = 0; a < 3; ++a) {
            cells_[a] =
                size[a] > 1e-6f * largest ? std::clamp(int(std::ceil(size[a] / side)), 1, kMaxSide) : 1;
            cell_[a] = std::max(size[a] / float(cells_[a]), 1e-30f);
        }
        hi_ = hi;
    }

    glm::ivec3 cells() const { return cells_; }
    size_t cellCount() const { return size_t(cells_.x) * cells_.y * cells_.z; }
    size_t index(int i, int j, int k) const { return (size_t(k) * cells_.y + j) * cells_.x + i; }
    int cellOf(float value, int axis) const {
        return std::clamp(int((value - lo_[axis]) / cell_[axis]), 0, cells_[axis] - 1);
    }
    glm::ivec3 cellOf(glm::vec3 p) const { return {cellOf(p.x, 0), cellOf(p.y, 1), cellOf(p.z, 2)}; }
    float centre(int i, int axis) const { return lo_[axis] + (float(i) + 0.5f) * cell_[axis]; }
    // Whether p lies within the mesh's bounds: outside them no part encloses it.
    bool holds(glm::vec3 p) const {
        return glm::all(glm::greaterThanEqual(p, lo_)) && glm::all(glm::lessThanEqual(p, hi_));
    }

private:
    static constexpr double kMaxCells = 1 << 22;
    static constexpr int kMaxSide = 1024;
    glm::vec3 lo_, hi_, cell_{1.0f};
    glm::ivec3 cells_{1};
};

// Every triangle in each cell its bounds touch, with its bounds and part, so that most are rejected without
// looking up their corners.
struct CellEntry {
    glm::vec3 lo, hi;
    uint32_t part, triangle;
};

struct CellTriangles {
    static constexpr uint32_t kEmpty = UINT32_MAX, kMixed = UINT32_MAX - 1;

    std::vector<uint32_t> start;
    std::vector<CellEntry> entries;  // in cell order
    std::vector<uint32_t> onlyPart;  // per cell: the one part that touches it, or kEmpty or kMixed

    // Whether some part other than `part` touches the cell.
    bool othersTouch(size_t cell, uint32_t part) const {
        return onlyPart[cell] != kEmpty && onlyPart[cell] != part;
    }
    bool touches(size_t cell, uint32_t part) const {
        if (onlyPart[cell] != kMixed) return onlyPart[cell] == part;
        for (uint32_t i = start[cell]; i < start[cell + 1]; ++i)
            if (entries[i].part == part) return true;
        return false;
    }
};

struct Box {
    glm::vec3 lo, hi;
};

std::vector<Box> BoundsOfTriangles(const TriangleMesh& mesh) {
    std::vector<Box> boxes(mesh.triangles.size());
    ParallelFor(boxes.size(), 4096, [&](size_t begin, size_t end) {
        for (size_t t = begin; t < end; ++t) {
            const glm::uvec3 tri = mesh.triangles[t];
            const glm::vec3 a = mesh.vertices[tri.x], b = mesh.vertices[tri.y], c = mesh.vertices[tri.z];
            boxes[t] = {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
        }
    });
    return boxes;
}

CellTriangles BinByCell(const std::vector<Box>& boxes, const std::vector<uint32_t>& part,
                        const PartGrid& grid) {
    auto forEachCell = [&](uint32_t t, auto visit) {
        const auto [lo, hi] = boxes[t];
        const glm::ivec3 first = grid.cellOf(lo), last = grid.cellOf(hi);
        for (int k = first.z; k <= last.z; ++k)
            for (int j = first.y; j <= last.y; ++j)
                for (int i = first.x; i <= last.x; ++i) visit(grid.index(i, j, k));
    };
    const CompressedBins bins = BuildBins(grid.cellCount(), uint32_t(boxes.size()), forEachCell);
    CellTriangles cells{bins.start, std::vector<CellEntry>(bins.items.size()),
                        std::vector<uint32_t>(grid.cellCount())};
    ParallelFor(grid.cellCount(), 4096, [&](size_t begin, size_t end) {
        for (size_t c = begin; c < end; ++c) {
            uint32_t only = CellTriangles::kEmpty;
            for (uint32_t i = bins.start[c]; i < bins.start[c + 1]; ++i) {
                const uint32_t t = bins.items[i];
                cells.entries[i] = {boxes[t].lo, boxes[t].hi, part[t], t};
                only = only == CellTriangles::kEmpty || only == part[t] ? part[t] : CellTriangles::kMixed;
            }
            cells.onlyPart[c] = only;
        }
    });
    return cells;
}

// A part's winding number at a cell centre.
struct PartWinding {
    uint32_t part;
    int32_t winding;
};

// The crossing of the line through (y, z) along +x with the entry's triangle, if any.
bool CrossEntry(const TriangleMesh& mesh, const CellEntry& e, float y, float z, Crossing& out) {
    if (y < e.lo.y || y > e.hi.y || z < e.lo.z || z > e.hi.z) return false;
    const glm::uvec3 tri = mesh.triangles[e.triangle];
    const glm::vec3 corners[3] = {mesh.vertices[tri.x], mesh.vertices[tri.y], mesh.vertices[tri.z]};
    return CrossLine(corners, AxesAlong(0), y, z, out);
}

// Windings change by -sign at each crossing met going from +x towards -x (none beyond the mesh).
void AddCrossing(std::vector<PartWinding>& windings, uint32_t part, int sign) {
    auto found =
        std::find_if(windings.begin(), windings.end(), [&](const PartWinding& w) { return w.part == part; });
    if (found == windings.end()) windings.push_back({part, 0}), found = windings.end() - 1;
    found->winding -= sign;
}

// The non-zero windings of every part at the centres of the cells it does not touch (there its winding is
// the same all over the cell) within the part's extent along x: beyond it, a part is taken to enclose
// nothing.
class CellWindings {
public:
    CellWindings(const TriangleMesh& mesh, const std::vector<Box>& boxes, const PartGrid& grid,
                 const CellTriangles& cells, const std::vector<uint32_t>& part) {
        const glm::ivec3 n = grid.cells();
        std::vector<int> firstCellOfPart(mesh.vertices.size(), n.x);  // along x; parts are vertex numbers
        for (size_t t = 0; t < boxes.size(); ++t)
            firstCellOfPart[part[t]] = std::min(firstCellOfPart[part[t]], grid.cellOf(boxes[t].lo.x, 0));
        const size_t rows = size_t(n.y) * n.z;
        std::vector<std::vector<std::pair<size_t, PartWinding>>> found(rows);
        ParallelFor(rows, 16, [&](size_t begin, size_t end) {
            struct RowCrossing {
                float along;
                int sign;
                uint32_t part;
            };
            std::vector<RowCrossing> crossings;
            std::vector<PartWinding> windings;
            for (size_t row = begin; row < end; ++row) {
                const int j = int(row % n.y), k = int(row / n.y);
                const float y = grid.centre(j, 1), z = grid.centre(k, 2);
                crossings.clear();
                for (int i = 0; i < n.x; ++i) {
                    const size_t cell = grid.index(i, j, k);
                    for (uint32_t e = cells.start[cell]; e < cells.start[cell + 1]; ++e) {
                        const CellEntry& entry = cells.entries[e];
                        Crossing c;
                        // Each triangle once: in the first cell of the row that it touches.
                        if (grid.cellOf(entry.lo.x, 0) == i && CrossEntry(mesh, entry, y, z, c))
                            crossings.push_back({c.along, c.sign, entry.part});
                    }
                }
                std::sort(crossings.begin(), crossings.end(),
                          [](const RowCrossing& l, const RowCrossing& r) { return l.along > r.along; });
                windings.clear();
                size_t next = 0;
                for (int i = n.x - 1; i >= 0; --i) {
                    const float x = grid.centre(i, 0);
                    for (; next < crossings.size() && crossings[next].along > x; ++next)
                        AddCrossing(windings, crossings[next].part, crossings[next].sign);
                    const size_t cell = grid.index(i, j, k);
                    for (const PartWinding& w : windings)
                        if (w.winding != 0 && i >= firstCellOfPart[w.part] && !cells.touches(cell, w.part))
                            found[row].push_back({cell, w});
                }
            }
        });
        start_.assign(grid.cellCount() + 1, 0);
        for (const auto& row : found)
            for (const auto& [cell, w] : row) ++start_[cell + 1];
        for (size_t c = 0; c < grid.cellCount(); ++c) start_[c + 1] += start_[c];
        windings_.resize(start_.back());
        std::vector<uint32_t> fill(start_.begin(), start_.end() - 1);
        for (const auto& row : found)
            for (const auto& [cell, w] : row) windings_[fill[cell]++] = w;
    }

    template <typename Visit>
    void forCell(size_t cell, Visit visit) const {
        for (uint32_t i = start_[cell]; i < start_[cell + 1]; ++i) visit(windings_[i]);
    }

private:
    std::vector<uint32_t> start_;
    std::vector<PartWinding> windings_;
};

// Whether p lies inside some part other than `own`. Along x from p, towards whichever is nearer of the first
// cells that no other part touches (behind or ahead), the crossings of other parts' triangles, and then the
// windings of that cell: a winding number does not depend on the way it is counted.
bool InsideOtherPart(const TriangleMesh& mesh, const PartGrid& grid, const CellTriangles& cells,
                     const CellWindings& cellWindings, uint32_t own, glm::vec3 p,
                     std::vector<PartWinding>& windings) {
    if (!grid.holds(p)) return false;
    windings.clear();
    const glm::ivec3 start = grid.cellOf(p);
    auto cellAt = [&](int i) { return grid.index(i, start.y, start.z); };
    int ahead = start.x, behind = start.x;
    while (ahead < grid.cells().x && cells.othersTouch(cellAt(ahead), own)) ++ahead;
    while (behind >= 0 && cells.othersTouch(cellAt(behind), own)) --behind;
    // Walking forward a crossing of sign s lies between p and the far cell: W(p) = W(far) - s; backward + s.
    const bool forward = ahead - start.x <= start.x - behind;
    const int stop = forward ? ahead : behind, step = forward ? 1 : -1;
    for (int i = start.x; i != stop; i += step) {
        const size_t cell = cellAt(i);
        for (uint32_t e = cells.start[cell]; e < cells.start[cell + 1]; ++e) {
            const CellEntry& entry = cells.entries[e];
            if (entry.part == own || (forward ? entry.hi.x <= p.x : entry.lo.x >= p.x)) continue;
            Crossing c;
            if (!CrossEntry(mesh, entry, p.y, p.z, c) || (forward ? c.along <= p.x : c.along >= p.x))
                continue;
            // Each crossing once: in its own cell, kept within the triangle's cells against rounding.
            const int crossingCell =
                std::clamp(grid.cellOf(c.along, 0), grid.cellOf(entry.lo.x, 0), grid.cellOf(entry.hi.x, 0));
            if (crossingCell == i) AddCrossing(windings, entry.part, forward ? c.sign : -c.sign);
        }
    }
    // Beyond the grid no part encloses anything.
    if (stop >= 0 && stop < grid.cells().x)
        cellWindings.forCell(cellAt(stop), [&](const PartWinding& w) {
            if (w.part != own) AddCrossing(windings, w.part, -w.winding);
        });
    return std::any_of(windings.begin(), windings.end(), [](const PartWinding& w) { return w.winding != 0; });
}

// Whether points just off both faces of the triangle lie inside other parts.
bool Internal(const TriangleMesh& mesh, const PartGrid& grid, const CellTriangles& cells,
              const CellWindings& cellWindings, uint32_t own, uint32_t t,
              std::vector<PartWinding>& windings) {
    const glm::uvec3 tri = mesh.triangles[t];
    const glm::vec3 a = mesh.vertices[tri.x], b = mesh.vertices[tri.y], c = mesh.vertices[tri.z];
    const glm::vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    if (!(length > 0.0f)) return false;
    const float offset = 1e-3f * std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    const glm::vec3 centre = (a + b + c) / 3.0f, off = normal / length * offset;
    return InsideOtherPart(mesh, grid, cells, cellWindings, own, centre + off, windings) &&
           InsideOtherPart(mesh, grid, cells, cellWindings, own, centre - off, windings);
}

}  // namespace

std::vector<uint8_t> InternalTriangles(const TriangleMesh& mesh) {
    std::vector<uint8_t> internal(mesh.triangles.size(), 0);
    const std::vector<uint32_t> part = PartOfEachTriangle(mesh);
    if (std::all_of(part.begin(), part.end(), [&](uint32_t p) { return p == part.front(); })) return internal;
    const PartGrid grid(mesh);
    const std::vector<Box> boxes = BoundsOfTriangles(mesh);
    const CellTriangles cells = BinByCell(boxes, part, grid);
    const CellWindings cellWindings(mesh, boxes, grid, cells, part);
    ParallelFor(mesh.triangles.size(), 256, [&](size_t begin, size_t end) {
        std::vector<PartWinding> windings;
        for (size_t t = begin; t < end; ++t)
            internal[t] = Internal(mesh, grid, cells, cellWindings, part[t], uint32_t(t), windings);
    });
    return internal;
}

TriangleMesh SurfaceOf(const TriangleMesh& mesh) {
    const std::vector<uint8_t> internal = InternalTriangles(mesh);
    TriangleMesh surface;
    surface.vertices = mesh.vertices;
    for (size_t t = 0; t < mesh.triangles.size(); ++t)
        if (!internal[t]) surface.triangles.push_back(mesh.triangles[t]);
    return surface;
}

}  // namespace cloudlib
