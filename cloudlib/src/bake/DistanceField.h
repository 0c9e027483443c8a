#pragma once
// The signed distance from every cell centre to the nearest surface triangle (internal ones left out, see
// InternalTriangles), in world units, negative inside (InsideVote decides the sign). With no triangles every
// cell is outside at the box's diagonal. Exact (to float rounding) within kExactCells cells of the surface,
// where the cloud's edge is shaped: those cells search a bounding-volume hierarchy. Every other cell takes
// the nearest point that its neighbours know (handed on along x, y and z, forward and back,
// kPropagationRounds times), and its distance is measured to that point's whole triangle: a true distance to
// a real triangle, so never too small, and on the cloud meshes measured within 0.35 of a cell of the truth
// (kFarSlackCells is what the tests allow). The march skips empty space with a wider margin than that. Cells
// kMarginCells beyond the box take part, so that surface just outside it still reaches the cells inside.
// Cost: the searches near the surface and a few passes over the cells, on every core; about 22 bytes a cell
// while baking.
#include <cstdint>
#include <vector>

#include "TriangleMesh.h"

namespace cloudlib {

constexpr float kExactCells = 2.0f;     // in the largest cell side
constexpr float kFarSlackCells = 0.4f;  // in the smallest cell side
constexpr int kPropagationRounds = 3;   // fewer leave cells a cell or more too far on cloud meshes
constexpr uint32_t kMarginCells = 2;

std::vector<float> BakeSignedDistance(const TriangleMesh& mesh, const BakeGrid& grid);

}  // namespace cloudlib
