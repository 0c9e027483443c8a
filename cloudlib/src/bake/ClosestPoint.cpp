#include "ClosestPoint.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace cloudlib {
namespace {

float SquaredDistanceToSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 d = p - (a + t * ab);
    return glm::dot(d, d);
}

float SquaredDistanceToDegenerate(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    return std::min({SquaredDistanceToSegment(p, a, b), SquaredDistanceToSegment(p, b, c),
                     SquaredDistanceToSegment(p, c, a)});
}

float SquaredLength(glm::vec3 v) { return glm::dot(v, v); }

}  // namespace

// Voronoi-region walk over the triangle's vertices, edges and face (after Ericson, Real-Time Collision
// Detection, 5.1.5).
float SquaredDistanceToTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    const glm::vec3 n = glm::cross(ab, ac);
    if (glm::dot(n, n) <= 1e-12f * SquaredLength(ab) * SquaredLength(ac))
        return SquaredDistanceToDegenerate(p, a, b, c);
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return SquaredLength(ap);
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return SquaredLength(bp);
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return SquaredLength(ap - ab * (d1 / (d1 - d3)));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return SquaredLength(cp);
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return SquaredLength(ap - ac * (d2 / (d2 - d6)));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return SquaredLength(bp - (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))));
    // Inside the face: the distance to its plane.
    const float planeDistance = glm::dot(ap, n);
    return planeDistance * planeDistance / glm::dot(n, n);
}

}  // namespace cloudlib
