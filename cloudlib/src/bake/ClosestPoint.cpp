/*
 * Finds the nearest point of a triangle without area by projecting onto each of its three sides
 * and keeping the closest candidate.
 */
#include "ClosestPoint.h"

#include <algorithm>

namespace cloudlib {
namespace {

glm::vec3 ClosestPointOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Clamping keeps the point between the ends; a side of zero length would divide by zero, so it
    // yields a.
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return a + t * ab;
}

}  // namespace

glm::vec3 ClosestPointOnDegenerate(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 candidates[3] = {ClosestPointOnSegment(p, a, b), ClosestPointOnSegment(p, b, c),
                                     ClosestPointOnSegment(p, c, a)};
    const glm::vec3* best = &candidates[0];
    for (const glm::vec3& q : candidates)
        if (glm::dot(p - q, p - q) < glm::dot(p - *best, p - *best)) best = &q;
    return *best;
}

}  // namespace cloudlib
