#pragma once
// Squared distance from a point to a triangle (exact up to float rounding); degenerate triangles (a point or
// a segment) are measured as such.
#include <glm/vec3.hpp>

namespace cloudlib {

float SquaredDistanceToTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c);

}  // namespace cloudlib
