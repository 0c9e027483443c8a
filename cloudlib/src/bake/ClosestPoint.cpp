#include "ClosestPoint.h"

#include <algorithm>

namespace cloudlib {
namespace {

float SquaredDistanceToSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 d = p - (a + t * ab);
    return glm::dot(d, d);
}

}  // namespace

float SquaredDistanceToDegenerate(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    return std::min({SquaredDistanceToSegment(p, a, b), SquaredDistanceToSegment(p, b, c),
                     SquaredDistanceToSegment(p, c, a)});
}

}  // namespace cloudlib
