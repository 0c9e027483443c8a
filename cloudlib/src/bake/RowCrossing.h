#pragma once
// Where an axis-aligned line crosses a triangle, exactly: points on shared edges and vertices are given to
// exactly one of the triangles that share them (a symbolic tie-break), so a closed mesh is crossed a whole
// number of times and signed crossings sum to its winding number.
#include <glm/vec3.hpp>

namespace cloudlib {

struct Crossing {
    float along;  // coordinate of the crossing on the line's axis
    int sign;     // +1 entering (the outward normal faces against the axis), -1 leaving
};

// The line's axis `a` and the two axes (u, v) that place it, cyclic so that the 2D cross product in (u, v)
// is the normal's component along a.
struct LineAxes {
    int a, u, v;
};
constexpr LineAxes AxesAlong(int a) { return {a, (a + 1) % 3, (a + 2) % 3}; }

// The crossing of the line through (qu, qv) with the triangle, if any. Triangles seen edge-on never cross
// (their neighbours carry the crossing).
bool CrossLine(const glm::vec3 (&triangle)[3], const LineAxes& axes, double qu, double qv, Crossing& out);

}  // namespace cloudlib
