#pragma once
// The point of a triangle nearest to a point (exact up to float rounding); degenerate triangles (a point or a
// segment) are measured as such. Inline: it is the inner loop of every distance search.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace cloudlib {

// A triangle with no area (a point or a segment): the nearest point of its three sides. Rare, so out of line.
glm::vec3 ClosestPointOnDegenerate(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c);

// Voronoi-region walk over the triangle's vertices, edges and face (after Ericson, Real-Time Collision
// Detection, 5.1.5).
inline glm::vec3 ClosestPointOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    auto squaredLength = [](glm::vec3 v) { return glm::dot(v, v); };
    const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    const glm::vec3 n = glm::cross(ab, ac);
    if (glm::dot(n, n) <= 1e-12f * squaredLength(ab) * squaredLength(ac))
        return ClosestPointOnDegenerate(p, a, b, c);
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Inside the face: the foot of the perpendicular.
    return p - n * (glm::dot(ap, n) / glm::dot(n, n));
}

inline float SquaredDistanceToTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 d = p - ClosestPointOnTriangle(p, a, b, c);
    return glm::dot(d, d);
}

}  // namespace cloudlib
