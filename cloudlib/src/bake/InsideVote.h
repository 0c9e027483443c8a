#pragma once
// Which cell centres lie inside the mesh. Along every row of cell centres parallel to x, to y and to z, the
// signed crossings of the triangles give the winding number at each centre (non-zero: inside), so
// overlapping meshes stay inside where they overlap. A hole in a mesh upsets only the rows through it along
// one axis: a cell is inside when at least two of the three axes say so.
// Exact on shared edges and vertices (a symbolic tie-break counts each crossing once).
// Cost: O(triangles x rows each covers + cells), a small part of a bake.
#include <cstdint>
#include <vector>

#include "TriangleMesh.h"

namespace cloudlib {

// One byte per cell, in the grid's cell order: 1 inside, 0 outside.
std::vector<uint8_t> InsideCells(const TriangleMesh& mesh, const BakeGrid& grid);

}  // namespace cloudlib
