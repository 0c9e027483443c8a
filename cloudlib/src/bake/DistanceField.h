#pragma once
// The signed distance from every cell centre to the nearest surface triangle (internal ones left out, see
// InternalTriangles), in world units, negative inside (InsideVote decides the sign). With no triangles every
// cell is outside at the box's diagonal.
// Exact (to float rounding) within kExactCells cells of the surface, where the cloud's edge is shaped;
// farther out at most kFarSlackCells of a cell too large, never too small (the march skips empty space with a
// wider margin than that). Cost: exact searches on a lattice of every second cell, then per cell a guess from
// its row neighbour's nearest triangle, searched only where the lattice's Lipschitz bound cannot prove the
// guess within the tolerance (mostly near the surface); runs on every core.
#include <vector>

#include "TriangleMesh.h"

namespace cloudlib {

constexpr float kExactCells = 1.0f;     // in the largest cell side
constexpr float kFarSlackCells = 0.4f;  // in the smallest cell side

std::vector<float> BakeSignedDistance(const TriangleMesh& mesh, const BakeGrid& grid);

}  // namespace cloudlib
