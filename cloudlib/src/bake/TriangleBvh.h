#pragma once
// A bounding-volume hierarchy over a triangle soup for nearest-triangle distance queries.
// Build: O(n log n), median split on the longest axis of the centroids. Query: about O(log n) for points near
// the surface, cheaper still with a good upper bound (the neighbouring cell's distance plus the step) and a
// proven lower bound (see DistanceBounds), which together can end the search before it starts.
#include <cmath>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "TriangleMesh.h"

namespace cloudlib {

// How exact a distance must be: exact (to float rounding) below `exactWithin`, beyond it at most `slack`
// too large (far from the surface a distance only bounds empty space, and the slack prunes most of the tree).
struct DistanceTolerance {
    float exactWithin = INFINITY;
    float slack = 0.0f;

    // The distance a search must still rule out below, once it holds a triangle at `best`: anything nearer
    // than this could change the answer.
    float reach(float best) const;
};

struct NearestTriangle {
    float distance;  // to `triangle` (or the bound, if no triangle was nearer), never below the true distance
    float lower;     // the true distance is at least this
    uint32_t triangle;
};

class TriangleBvh {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    explicit TriangleBvh(const TriangleMesh& mesh);

    bool empty() const { return corners_.empty(); }

    // Distance from p to triangle t, in leaf order (as NearestTriangle names it).
    float distanceTo(glm::vec3 p, uint32_t t) const;

    // The nearest triangle to p within `tolerance`, if nearer than `bound` (else `bound` and kNone).
    // `start` (or kNone) names a triangle to try first, a neighbouring point's nearest being a good guess;
    // `knownLower` is a proven lower bound of the distance: the search ends once nothing below it can matter.
    NearestTriangle nearest(glm::vec3 p, float bound, uint32_t start, const DistanceTolerance& tolerance,
                            float knownLower = 0.0f) const;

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
