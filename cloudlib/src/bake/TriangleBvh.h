#pragma once
// A bounding-volume hierarchy over a triangle soup for nearest-triangle distance queries.
// Build: O(n log n), split at the middle of the centroids' longest axis. Query: about O(log n) for points
// near the surface, and cheap with a tight bound (a neighbouring cell's distance plus the step).
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

#include "ClosestPoint.h"
#include "FilledLater.h"

namespace cloudlib {

struct NearestTriangle {
    float distance;  // to `triangle`, or the bound if no triangle was nearer
    uint32_t triangle;
};

class TriangleBvh {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // Over the given triangles of the vertices (indices into them).
    TriangleBvh(const std::vector<glm::vec3>& vertices, const std::vector<glm::uvec3>& triangles);

    bool empty() const { return corners_.empty(); }
    size_t triangleCount() const { return corners_.size(); }

    // The bounds of every triangle (of a hierarchy that is not empty).
    std::pair<glm::vec3, glm::vec3> bounds() const { return {nodes_[0].lo, nodes_[0].hi}; }
    // Triangle t's bounds, in leaf order (as NearestTriangle names it).
    std::pair<glm::vec3, glm::vec3> BoundsOf(uint32_t t) const;

    // Distance from p to triangle t, in leaf order (as NearestTriangle names it).
    float DistanceTo(glm::vec3 p, uint32_t t) const;
    glm::vec3 ClosestPointOn(glm::vec3 p, uint32_t t) const;

    // The nearest triangle to p, if nearer than `bound` (else `bound` and kNone). `start` (or kNone) names
    // a triangle to try first, a neighbouring point's nearest being a good guess.
    NearestTriangle Nearest(glm::vec3 p, float bound, uint32_t start) const;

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

    struct BuildItem {
        glm::vec3 centroid;
        uint32_t triangle;
    };

    // The most nodes that a subtree over `count` triangles can have.
    static uint32_t MostNodes(uint32_t count) { return 2 * count - 1; }

    // Writes the nodes of the subtree over items[begin, end), `depth` levels below the root, from
    // nodes_[root] on, its root first; returns one past the last node written. Fills corners_[begin, end).
    uint32_t Build(FilledLater<BuildItem>& items, uint32_t begin, uint32_t end,
                   const std::vector<glm::vec3>& vertices, const std::vector<glm::uvec3>& triangles,
                   int parallelLevels, int depth, uint32_t root);

    FilledLater<Node> nodes_;
    FilledLater<Corners> corners_;  // in leaf order
};

// Inline: the search tests every triangle of a leaf it reaches against these first.
inline std::pair<glm::vec3, glm::vec3> TriangleBvh::BoundsOf(uint32_t t) const {
    const Corners& c = corners_[t];
    return {glm::min(c.a, glm::min(c.b, c.c)), glm::max(c.a, glm::max(c.b, c.c))};
}

inline float TriangleBvh::DistanceTo(glm::vec3 p, uint32_t t) const {
    return std::sqrt(SquaredDistanceToTriangle(p, corners_[t].a, corners_[t].b, corners_[t].c));
}

inline glm::vec3 TriangleBvh::ClosestPointOn(glm::vec3 p, uint32_t t) const {
    return ClosestPointOnTriangle(p, corners_[t].a, corners_[t].b, corners_[t].c);
}

}  // namespace cloudlib
