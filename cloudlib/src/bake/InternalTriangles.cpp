#include "bake/InternalTriangles.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "ParallelFor.h"
#include "bake/CompressedBins.h"
#include "bake/FilledLater.h"
#include "bake/RowCrossing.h"

namespace cloudlib {
namespace {

// Union-find over vertex numbers that threads may share: a root is only ever linked under a smaller one, so
// every part ends up named by its smallest vertex, whatever order the threads ran in.
class SharedParts {
public:
    explicit SharedParts(size_t count) : parent_(count) {
        ParallelFor(count, 4096, [&](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) parent_[i].store(uint32_t(i), std::memory_order_relaxed);
        });
    }

    uint32_t Root(uint32_t i) {
        for (;;) {
            uint32_t up = parent_[i].load(std::memory_order_relaxed);
            if (up == i) return i;
            const uint32_t grand = parent_[up].load(std::memory_order_relaxed);
            // Halve the path; a failure means someone else already moved it up.
            if (grand != up) parent_[i].compare_exchange_weak(up, grand, std::memory_order_relaxed);
            i = grand;
        }
    }

    void Unite(uint32_t a, uint32_t b) {
        for (;;) {
            a = Root(a), b = Root(b);
            if (a == b) return;
            if (a < b) std::swap(a, b);
            uint32_t expected = a;
            if (parent_[a].compare_exchange_strong(expected, b)) return;
        }
    }

private:
    std::vector<std::atomic<uint32_t>> parent_;
};

size_t HashOf(const glm::vec3& p) {
    uint32_t bits[3];
    std::memcpy(bits, &p, sizeof bits);
    return (size_t(bits[0]) * 73856093u) ^ (size_t(bits[1]) * 19349663u) ^ (size_t(bits[2]) * 83492791u);
}

// Joins the vertices at the same position: open addressing over a table of at least 1.5 times the vertices,
// slots holding vertex number + 1 (a general hash map costs several times more here). Not twice: the table
// is made and first touched on every bake, and rounded up to a power of two it would often be four times.
void WeldVertices(const std::vector<glm::vec3>& vertices, SharedParts& parts) {
    size_t capacity = 16;
    while (capacity < vertices.size() + vertices.size() / 2) capacity *= 2;
    std::vector<std::atomic<uint32_t>> slots(capacity);  // zero: empty
    ParallelFor(vertices.size(), 4096, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            size_t s = HashOf(vertices[i]) & (capacity - 1);
            for (uint32_t held = slots[s].load(std::memory_order_relaxed);;) {
                if (held == 0) {
                    if (slots[s].compare_exchange_strong(held, uint32_t(i + 1))) break;
                    continue;  // another vertex took the slot: compare with it
                }
                if (vertices[held - 1] == vertices[i]) {
                    parts.Unite(uint32_t(i), held - 1);
                    break;
                }
                s = (s + 1) & (capacity - 1);
                held = slots[s].load(std::memory_order_relaxed);
            }
        }
    });
}

// The part of every triangle: triangles that share a corner, or corners at the same position, are one part.
std::vector<uint32_t> PartOfEachTriangle(const TriangleMesh& mesh) {
    SharedParts parts(mesh.vertices.size());
    WeldVertices(mesh.vertices, parts);
    ParallelFor(mesh.triangles.size(), 4096, [&](size_t begin, size_t end) {
        for (size_t t = begin; t < end; ++t) {
            const glm::uvec3 tri = mesh.triangles[t];
            parts.Unite(tri.x, tri.y);
            parts.Unite(tri.x, tri.z);
        }
    });
    std::vector<uint32_t> part(mesh.triangles.size());
    ParallelFor(part.size(), 4096, [&](size_t begin, size_t end) {
        for (size_t t = begin; t < end; ++t) part[t] = parts.Root(mesh.triangles[t].x);
    });
    return part;
}

// Cells over the mesh's bounds, about one for every two triangles (so the work grows with the triangles;
// finer grids, two cells a triangle, measured 10-14% slower: more cells to sweep for fewer entries each).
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
        const double wanted = std::clamp(0.5 * double(mesh.triangles.size()), 1.0, double(kMaxCells));
        const float side = axes == 0 ? 1.0f : float(std::pow(volume / wanted, 1.0 / axes));
        for (int a = 0; a < 3; ++a) {
            cells_[a] =
                size[a] > 1e-6f * largest ? std::clamp(int(std::ceil(size[a] / side)), 1, kMaxSide) : 1;
            cell_[a] = std::max(size[a] / float(cells_[a]), 1e-30f);
            perCell_[a] = 1.0f / cell_[a];
        }
        hi_ = hi;
    }

    glm::ivec3 cells() const { return cells_; }
    size_t cellCount() const { return size_t(cells_.x) * cells_.y * cells_.z; }
    size_t Index(int i, int j, int k) const { return (size_t(k) * cells_.y + j) * cells_.x + i; }
    int CellOf(float value, int axis) const {
        // Clamped before it becomes an integer: along an axis without extent the product may be huge.
        return int(std::clamp((value - lo_[axis]) * perCell_[axis], 0.0f, float(cells_[axis] - 1)));
    }
    glm::ivec3 CellOf(glm::vec3 p) const { return {CellOf(p.x, 0), CellOf(p.y, 1), CellOf(p.z, 2)}; }
    float Centre(int i, int axis) const { return lo_[axis] + (float(i) + 0.5f) * cell_[axis]; }
    // Whether p lies within the mesh's bounds: outside them no part encloses it.
    bool Holds(glm::vec3 p) const {
        return glm::all(glm::greaterThanEqual(p, lo_)) && glm::all(glm::lessThanEqual(p, hi_));
    }

private:
    static constexpr double kMaxCells = 1 << 22;
    static constexpr int kMaxSide = 1024;
    glm::vec3 lo_, hi_, cell_{1.0f}, perCell_{1.0f};  // cells per unit: a product is cheaper than a division
    glm::ivec3 cells_{1};
};

struct Box {
    glm::vec3 lo, hi;
};

// Every triangle in each cell its bounds touch, with its part; its bounds (in `boxes`) reject most of them
// before their corners are looked up. The bounds are not copied into the entries: with them this was the
// bake's largest array (32 bytes an entry, two or three entries a triangle), made and first touched on every
// bake, and looking them up costs the walks no measurable time.
struct CellEntry {
    uint32_t part, triangle;
};

struct CellTriangles {
    static constexpr uint32_t kEmpty = UINT32_MAX, kMixed = UINT32_MAX - 1;

    FilledLater<uint32_t> start;
    FilledLater<CellEntry> entries;  // in cell order, and within a cell by part
    FilledLater<uint32_t> onlyPart;  // per cell: the one part that touches it, or kEmpty or kMixed
    const Box* boxes;                // per triangle

    const CellEntry* End(size_t cell) const { return entries.data() + start[cell + 1]; }
    // The first of the cell's entries of `part`, the others following it, or End(cell) if it has none.
    const CellEntry* FirstOfPart(size_t cell, uint32_t part) const {
        const CellEntry *first = entries.data() + start[cell], *last = End(cell);
        if (onlyPart[cell] != kMixed) return onlyPart[cell] == part ? first : last;
        first = std::lower_bound(first, last, CellEntry{part, 0}, ByPart);
        return first != last && first->part == part ? first : last;
    }
    bool Touches(size_t cell, uint32_t part) const { return FirstOfPart(cell, part) != End(cell); }
    static bool ByPart(const CellEntry& l, const CellEntry& r) { return l.part < r.part; }
};

// Every triangle's bounds, and per part (named by a vertex number) the first cell along x that they reach:
// gathered in one pass over the triangles, not two.
struct TriangleBounds {
    FilledLater<Box> boxes;
    std::vector<std::atomic<int>> firstCellOfPart;
};

TriangleBounds BoundsOfTriangles(const TriangleMesh& mesh, const PartGrid& grid,
                                 const std::vector<uint32_t>& part) {
    TriangleBounds bounds{FilledLater<Box>(mesh.triangles.size()),
                          std::vector<std::atomic<int>>(mesh.vertices.size())};
    ParallelFor(mesh.vertices.size(), 4096, [&](size_t begin, size_t end) {
        for (size_t p = begin; p < end; ++p)
            bounds.firstCellOfPart[p].store(grid.cells().x, std::memory_order_relaxed);
    });
    ParallelFor(mesh.triangles.size(), 4096, [&](size_t begin, size_t end) {
        for (size_t t = begin; t < end; ++t) {
            const glm::uvec3 tri = mesh.triangles[t];
            const glm::vec3 a = mesh.vertices[tri.x], b = mesh.vertices[tri.y], c = mesh.vertices[tri.z];
            const Box box{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
            bounds.boxes[t] = box;
            const int cell = grid.CellOf(box.lo.x, 0);
            std::atomic<int>& held = bounds.firstCellOfPart[part[t]];
            for (int seen = held.load(std::memory_order_relaxed);
                 cell < seen && !held.compare_exchange_weak(seen, cell, std::memory_order_relaxed);) {
            }
        }
    });
    return bounds;
}

CellTriangles BinByCell(const FilledLater<Box>& boxes, const std::vector<uint32_t>& part,
                        const PartGrid& grid) {
    auto forEachCell = [&](uint32_t t, auto visit) {
        const auto [lo, hi] = boxes[t];
        const glm::ivec3 first = grid.CellOf(lo), last = grid.CellOf(hi);
        for (int k = first.z; k <= last.z; ++k)
            for (int j = first.y; j <= last.y; ++j)
                for (int i = first.x; i <= last.x; ++i) visit(grid.Index(i, j, k));
    };
    CompressedBins<CellEntry> bins =
        BuildBins(grid.cellCount(), uint32_t(boxes.size()), forEachCell, [&](uint32_t t) {
            return CellEntry{part[t], t};
        });
    CellTriangles cells{std::move(bins.start), std::move(bins.items), FilledLater<uint32_t>(grid.cellCount()),
                        boxes.data()};
    ParallelFor(grid.cellCount(), 4096, [&](size_t begin, size_t end) {
        for (size_t c = begin; c < end; ++c) {
            uint32_t only = CellTriangles::kEmpty;
            for (uint32_t i = cells.start[c]; i < cells.start[c + 1]; ++i) {
                const uint32_t p = cells.entries[i].part;
                only = only == CellTriangles::kEmpty || only == p ? p : CellTriangles::kMixed;
            }
            cells.onlyPart[c] = only;
            if (only == CellTriangles::kMixed)
                std::sort(cells.entries.begin() + cells.start[c], cells.entries.begin() + cells.start[c + 1],
                          [](const CellEntry& l, const CellEntry& r) {
                              return l.part != r.part ? l.part < r.part : l.triangle < r.triangle;
                          });
        }
    });
    return cells;
}

// A part's winding number at a cell centre.
struct PartWinding {
    uint32_t part;
    int32_t winding;
};

// As stored for a cell: where the part touches the cell its winding holds at the centre only, elsewhere all
// over the cell.
struct CellWinding : PartWinding {
    bool partTouchesCell;
};

// Whether the line through (y, z) along x passes through a triangle's bounds. Without a branch per
// comparison: most entries fail one of them, in no order a branch predictor could learn.
bool Spans(const Box& b, float y, float z) {
    return (y >= b.lo.y) & (y <= b.hi.y) & (z >= b.lo.z) & (z <= b.hi.z);
}

// The crossing of the line through (y, z) along +x with the entry's triangle, if any; the line spans it.
bool CrossEntry(const TriangleMesh& mesh, const CellEntry& e, float y, float z, Crossing& out) {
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

// The non-zero windings of every part at every cell centre within the part's extent along x: beyond it, a
// part is taken to enclose nothing.
class CellWindings {
public:
    CellWindings(const TriangleMesh& mesh, const TriangleBounds& bounds, const PartGrid& grid,
                 const CellTriangles& cells) {
        const glm::ivec3 n = grid.cells();
        const FilledLater<Box>& boxes = bounds.boxes;
        const std::vector<std::atomic<int>>& firstCellOfPart = bounds.firstCellOfPart;
        const size_t rows = size_t(n.y) * n.z;
        std::vector<std::vector<std::pair<size_t, CellWinding>>> found(rows);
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
                const float y = grid.Centre(j, 1), z = grid.Centre(k, 2);
                crossings.clear();
                for (int i = 0; i < n.x; ++i) {
                    const size_t cell = grid.Index(i, j, k);
                    for (uint32_t e = cells.start[cell]; e < cells.start[cell + 1]; ++e) {
                        const CellEntry& entry = cells.entries[e];
                        const Box& box = boxes[entry.triangle];
                        Crossing c;
                        // Each triangle once: in the first cell of the row that it touches.
                        if (Spans(box, y, z) && grid.CellOf(box.lo.x, 0) == i &&
                            CrossEntry(mesh, entry, y, z, c))
                            crossings.push_back({c.along, c.sign, entry.part});
                    }
                }
                std::sort(crossings.begin(), crossings.end(),
                          [](const RowCrossing& l, const RowCrossing& r) { return l.along > r.along; });
                windings.clear();
                size_t next = 0;
                for (int i = n.x - 1; i >= 0; --i) {
                    const float x = grid.Centre(i, 0);
                    for (; next < crossings.size() && crossings[next].along > x; ++next)
                        AddCrossing(windings, crossings[next].part, crossings[next].sign);
                    const size_t cell = grid.Index(i, j, k);
                    for (const PartWinding& w : windings)
                        if (w.winding != 0 && i >= firstCellOfPart[w.part].load(std::memory_order_relaxed))
                            found[row].push_back({cell, {w, cells.Touches(cell, w.part)}});
                }
            }
        });
        // A row's cells are consecutive and its windings were found from its last cell back.
        std::vector<uint32_t> rowStart(rows + 1, 0);
        for (size_t row = 0; row < rows; ++row)
            rowStart[row + 1] = rowStart[row] + uint32_t(found[row].size());
        start_.resize(grid.cellCount() + 1);
        start_.back() = rowStart.back();
        windings_.resize(rowStart.back());
        ParallelFor(rows, 16, [&](size_t begin, size_t end) {
            for (size_t row = begin; row < end; ++row) {
                uint32_t at = rowStart[row];
                size_t left = found[row].size();
                for (size_t cell = row * size_t(n.x); cell < (row + 1) * size_t(n.x); ++cell) {
                    start_[cell] = at;
                    for (; left > 0 && found[row][left - 1].first == cell; --left)
                        windings_[at++] = found[row][left - 1].second;
                }
            }
        });
    }

    template <typename Visit>
    void ForCell(size_t cell, Visit visit) const {
        for (uint32_t i = start_[cell]; i < start_[cell + 1]; ++i) visit(windings_[i]);
    }

private:
    FilledLater<uint32_t> start_;
    FilledLater<CellWinding> windings_;
};

// The path from a cell's centre to a point p in it, along three axis-aligned legs that stay in the cell:
// along x at the centre's (y, z), then along y, then along z. A part's winding at p is its winding at the
// centre plus its signed crossings of the legs, so only its triangles in this cell need counting.
class LegsInCell {
public:
    LegsInCell(glm::vec3 centre, glm::vec3 p)
        : ends_{centre, {p.x, centre.y, centre.z}, {p.x, p.y, centre.z}, p} {
        for (int leg = 0; leg < 3; ++leg)
            bounds_[leg] = {glm::min(ends_[leg], ends_[leg + 1]), glm::max(ends_[leg], ends_[leg + 1])};
        whole_ = {glm::min(centre, p), glm::max(centre, p)};
    }

    // The change of the winding along the legs that the triangle makes.
    int Crossings(const TriangleMesh& mesh, const Box& box, uint32_t triangle) const {
        if (!Overlap(box, whole_)) return 0;
        const glm::uvec3 tri = mesh.triangles[triangle];
        const glm::vec3 corners[3] = {mesh.vertices[tri.x], mesh.vertices[tri.y], mesh.vertices[tri.z]};
        int change = 0;
        for (int leg = 0; leg < 3; ++leg) {
            const LineAxes axes = AxesAlong(leg);
            const float from = ends_[leg][leg], to = ends_[leg + 1][leg];
            Crossing c;
            if (!Overlap(box, bounds_[leg]) ||
                !CrossLine(corners, axes, ends_[leg][axes.u], ends_[leg][axes.v], c))
                continue;
            // W(q) = -(the signs of the crossings beyond q along the axis): moving forward, a crossing of
            // sign s passed adds s; moving back, -s.
            if (to > from && c.along > from && c.along <= to) change += c.sign;
            if (to < from && c.along > to && c.along <= from) change -= c.sign;
        }
        return change;
    }

private:
    static bool Overlap(const Box& a, const Box& b) {
        return glm::all(glm::lessThanEqual(a.lo, b.hi)) && glm::all(glm::lessThanEqual(b.lo, a.hi));
    }

    glm::vec3 ends_[4];
    Box bounds_[3], whole_;
};

// Whether p lies inside some part other than `own`: first the parts that do not touch p's cell, whose
// windings are known there, then each part that does, from its winding at the centre.
bool InsideOtherPart(const TriangleMesh& mesh, const PartGrid& grid, const CellTriangles& cells,
                     const CellWindings& cellWindings, uint32_t own, glm::vec3 p) {
    if (!grid.Holds(p)) return false;
    const glm::ivec3 at = grid.CellOf(p);
    const size_t cell = grid.Index(at.x, at.y, at.z);
    bool inside = false;
    cellWindings.ForCell(
        cell, [&](const CellWinding& w) { inside |= !w.partTouchesCell && w.part != own && w.winding != 0; });
    if (inside) return true;
    const LegsInCell legs({grid.Centre(at.x, 0), grid.Centre(at.y, 1), grid.Centre(at.z, 2)}, p);
    const CellEntry* entry = cells.entries.data() + cells.start[cell];
    const CellEntry* const last = cells.End(cell);
    while (entry != last) {
        const uint32_t part = entry->part;
        if (part == own) {
            entry = cells.onlyPart[cell] == CellTriangles::kMixed
                        ? std::upper_bound(entry, last, *entry, CellTriangles::ByPart)
                        : last;
            continue;
        }
        int winding = 0;
        for (; entry != last && entry->part == part; ++entry)
            winding += legs.Crossings(mesh, cells.boxes[entry->triangle], entry->triangle);
        cellWindings.ForCell(cell, [&](const CellWinding& w) {
            if (w.partTouchesCell && w.part == part) winding += w.winding;
        });
        if (winding != 0) return true;
    }
    return false;
}

// Whether points just off both faces of the triangle lie inside other parts.
bool Internal(const TriangleMesh& mesh, const PartGrid& grid, const CellTriangles& cells,
              const CellWindings& cellWindings, uint32_t own, uint32_t t) {
    const glm::uvec3 tri = mesh.triangles[t];
    const glm::vec3 a = mesh.vertices[tri.x], b = mesh.vertices[tri.y], c = mesh.vertices[tri.z];
    const glm::vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    if (!(length > 0.0f)) return false;
    const float offset = 1e-3f * std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    const glm::vec3 centre = (a + b + c) / 3.0f, off = normal / length * offset;
    return InsideOtherPart(mesh, grid, cells, cellWindings, own, centre + off) &&
           InsideOtherPart(mesh, grid, cells, cellWindings, own, centre - off);
}

}  // namespace

std::vector<uint8_t> InternalTriangles(const TriangleMesh& mesh) {
    std::vector<uint8_t> internal(mesh.triangles.size(), 0);
    const std::vector<uint32_t> part = PartOfEachTriangle(mesh);
    if (std::all_of(part.begin(), part.end(), [&](uint32_t p) { return p == part.front(); })) return internal;
    const PartGrid grid(mesh);
    const TriangleBounds bounds = BoundsOfTriangles(mesh, grid, part);
    const CellTriangles cells = BinByCell(bounds.boxes, part, grid);
    const CellWindings cellWindings(mesh, bounds, grid, cells);
    ParallelFor(mesh.triangles.size(), 256, [&](size_t begin, size_t end) {
        for (size_t t = begin; t < end; ++t)
            internal[t] = Internal(mesh, grid, cells, cellWindings, part[t], uint32_t(t));
    });
    return internal;
}

std::vector<glm::uvec3> SurfaceTriangles(const TriangleMesh& mesh) {
    const std::vector<uint8_t> internal = InternalTriangles(mesh);
    std::vector<glm::uvec3> surface;
    surface.reserve(size_t(std::count(internal.begin(), internal.end(), 0)));
    for (size_t t = 0; t < mesh.triangles.size(); ++t)
        if (!internal[t]) surface.push_back(mesh.triangles[t]);
    return surface;
}

TriangleMesh SurfaceOf(const TriangleMesh& mesh) { return {mesh.vertices, SurfaceTriangles(mesh)}; }

}  // namespace cloudlib
