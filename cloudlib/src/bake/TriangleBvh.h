#pragma once
// A bounding-volume hierarchy over a triangle soup for exact nearest-triangle distance queries.
// Build: O(n log n), median split on the longest axis of the centroids. Query: about O(log n) for points near
// the surface, cheaper still with a good upper bound (the neighbouring cell's distance plus the step).
#include <cmath>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "TriangleMesh.h"

namespace cloudlib {

class TriangleBvh {
public:
    explicit TriangleBvh(const TriangleMesh& mesh);

    bool empty() const { return corners_.empty(); }

    // Squared distance from p to the nearest triangle, if that is below boundSquared; otherwise boundSquared.
    // Exact while the distance is below `exactWithin`; beyond it, it may exceed the true distance by up to
    // `slack` (far from the surface a distance only bounds empty space, and the slack prunes most of the
    // tree). `nearest`, if given, names a triangle to start from (its distance is the first bound; a
    // neighbouring point's nearest triangle is a good guess) and receives the nearest one found.
    float squaredDistance(glm::vec3 p, float boundSquared, float exactWithin = INFINITY, float slack = 0.0f,
                          uint32_t* nearest = nullptr) const;

private:
    struct Node {
        glm::vec3 lo;
        uint32_t firstOrRight;  // leaf: first triangle; inner node: index of the right child (left is next)
        glm::vec3 hi;
        uint32_t count;  // triangles in a leaf, 0 for an inner node
    };
    struct Corners {
        glm::vec3 a, b, c;
    };

    // Nodes of the subtree over order[begin, end), its root first; child links relative to the root.
    std::vector<Node> build(std::vector<uint32_t>& order, uint32_t begin, uint32_t end,
                            const std::vector<glm::vec3>& centroids, int parallelLevels) const;

    std::vector<Node> nodes_;
    std::vector<Corners> corners_;  // in leaf order
};

}  // namespace cloudlib
