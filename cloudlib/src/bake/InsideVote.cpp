#include "InsideVote.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "ParallelFor.h"
#include "bake/CompressedBins.h"
#include "bake/RowCrossing.h"

namespace cloudlib {
namespace {

// The rows along one axis, numbered by their (u, v) cells.
struct RowAxes : LineAxes {
    uint32_t rowsU, rowsV, cellsAlong;
};

RowAxes AxesFor(int a, const BakeGrid& grid) {
    const LineAxes line = AxesAlong(a);
    return {line, grid.cells[line.u], grid.cells[line.v], grid.cells[a]};
}

// Range of row numbers whose centres fall within [lo, hi] along an axis of `cells` cells from `origin`. A
// thousandth of a row wider on each side, so that no rounding loses a row through a triangle's extreme
// corner or edge (an extra row only costs a test that finds no crossing). Rounded by truncation, within the
// rows only: floor and ceil are calls into the maths library on baseline x86-64, six for every triangle.
bool RowRange(float lo, float hi, float origin, float cellsPerUnit, uint32_t cells, uint32_t& first,
              uint32_t& last) {
    constexpr float kMargin = 1e-3f;
    const float lastRow = float(cells) - 1.0f;
    const float f = (lo - origin) * cellsPerUnit - 0.5f - kMargin,  // the first row is ceil(f)
        l = (hi - origin) * cellsPerUnit - 0.5f + kMargin;          // the last row is floor(l)
    if (!(l >= 0.0f) || !(f <= lastRow)) return false;
    const uint32_t whole = f > 0.0f ? uint32_t(f) : 0;
    first = whole + (float(whole) < f);
    last = uint32_t(std::min(l, lastRow));
    return first <= last;
}

// The rows of all three axes, numbered one axis after the other.
struct AllRows {
    RowAxes axes[3];
    size_t first[4];  // first[a]: the number of axis a's first row; first[3]: all rows
};

AllRows RowsOf(const BakeGrid& grid) {
    AllRows rows{{AxesFor(0, grid), AxesFor(1, grid), AxesFor(2, grid)}, {0}};
    for (int a = 0; a < 3; ++a)
        rows.first[a + 1] = rows.first[a] + size_t(rows.axes[a].rowsU) * rows.axes[a].rowsV;
    return rows;
}

// Triangle numbers per row, for all three axes in one pass over the triangles.
CompressedBins<> BinTriangles(const TriangleMesh& mesh, const BakeGrid& grid, const AllRows& rows) {
    const glm::vec3 cellsPerUnit = 1.0f / grid.cellSize();
    return BuildBins(rows.first[3], uint32_t(mesh.triangles.size()), [&](uint32_t t, auto visit) {
        const glm::uvec3 tri = mesh.triangles[t];
        const glm::vec3 a = mesh.vertices[tri.x], b = mesh.vertices[tri.y], c = mesh.vertices[tri.z];
        const glm::vec3 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
        // The rows reached along each coordinate, which places the rows of the two axes across it.
        uint32_t first[3], last[3];
        bool reached[3];
        for (int k = 0; k < 3; ++k)
            reached[k] =
                RowRange(lo[k], hi[k], grid.boxMin[k], cellsPerUnit[k], grid.cells[k], first[k], last[k]);
        for (int k = 0; k < 3; ++k) {
            const RowAxes& ax = rows.axes[k];
            if (!reached[ax.u] || !reached[ax.v]) continue;
            for (uint32_t rv = first[ax.v]; rv <= last[ax.v]; ++rv)
                for (uint32_t ru = first[ax.u]; ru <= last[ax.u]; ++ru)
                    visit(rows.first[k] + rv * ax.rowsU + ru);
        }
    });
}

size_t CellOfRow(const BakeGrid& grid, const RowAxes& ax, uint32_t ru, uint32_t rv, uint32_t along) {
    glm::uvec3 c;
    c[ax.a] = along;
    c[ax.u] = ru;
    c[ax.v] = rv;
    return grid.CellIndex(c.x, c.y, c.z);
}

// `row` counts within the axis; its triangles are bin `firstRow + row`.
void VoteRow(const TriangleMesh& mesh, const BakeGrid& grid, const RowAxes& ax, const CompressedBins<>& bins,
             size_t firstRow, uint32_t row, std::vector<Crossing>& crossings, std::vector<uint8_t>& votes) {
    const uint32_t ru = row % ax.rowsU, rv = row / ax.rowsU;
    const double qu = double(grid.boxMin[ax.u]) + (ru + 0.5) * double(grid.cellSize()[ax.u]);
    const double qv = double(grid.boxMin[ax.v]) + (rv + 0.5) * double(grid.cellSize()[ax.v]);
    crossings.clear();
    for (uint32_t i = bins.start[firstRow + row]; i < bins.start[firstRow + row + 1]; ++i) {
        const glm::uvec3 tri = mesh.triangles[bins.items[i]];
        const glm::vec3 t[3] = {mesh.vertices[tri.x], mesh.vertices[tri.y], mesh.vertices[tri.z]};
        Crossing c;
        if (CrossLine(t, ax, qu, qv, c)) crossings.push_back(c);
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& l, const Crossing& r) { return l.along < r.along; });
    int winding = 0;
    size_t next = 0;
    for (uint32_t k = 0; k < ax.cellsAlong; ++k) {
        const float along = grid.boxMin[ax.a] + (k + 0.5f) * grid.cellSize()[ax.a];
        while (next < crossings.size() && crossings[next].along < along) winding += crossings[next++].sign;
        if (winding != 0) ++votes[CellOfRow(grid, ax, ru, rv, k)];
    }
}

}  // namespace

std::vector<uint8_t> InsideCells(const TriangleMesh& mesh, const BakeGrid& grid) {
    std::vector<uint8_t> votes(grid.cellCount(), 0);
    if (mesh.triangles.empty()) return votes;
    const AllRows rows = RowsOf(grid);
    const CompressedBins<> bins = BinTriangles(mesh, grid, rows);
    for (int a = 0; a < 3; ++a) {
        // Rows of one axis touch disjoint cells, so threads never share a vote byte.
        ParallelFor(rows.first[a + 1] - rows.first[a], 64, [&](size_t begin, size_t end) {
            std::vector<Crossing> crossings;
            for (size_t row = begin; row < end; ++row)
                VoteRow(mesh, grid, rows.axes[a], bins, rows.first[a], uint32_t(row), crossings, votes);
        });
    }
    for (uint8_t& v : votes) v = v >= 2 ? 1 : 0;
    return votes;
}

}  // namespace cloudlib
