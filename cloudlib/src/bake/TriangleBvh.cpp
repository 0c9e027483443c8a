#include "TriangleBvh.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numeric>
#include <thread>

#include "ClosestPoint.h"

namespace cloudlib {
namespace {

constexpr uint32_t kLeafTriangles = 4;
constexpr int kParallelLevels = 4;  // 16 subtrees built at once

inline float SquaredDistanceToBox(glm::vec3 p, glm::vec3 lo, glm::vec3 hi) {
    const glm::vec3 d = glm::max(glm::max(lo - p, p - hi), glm::vec3(0.0f));
    return glm::dot(d, d);
}

}  // namespace

TriangleBvh::TriangleBvh(const TriangleMesh& mesh) {
    if (mesh.triangles.empty()) return;
    const auto& v = mesh.vertices;
    std::vector<glm::vec3> centroids(mesh.triangles.size());
    std::vector<Corners> corners(mesh.triangles.size());
    for (size_t t = 0; t < mesh.triangles.size(); ++t) {
        const glm::uvec3 tri = mesh.triangles[t];
        corners[t] = {v[tri.x], v[tri.y], v[tri.z]};
        centroids[t] = (v[tri.x] + v[tri.y] + v[tri.z]) / 3.0f;
    }
    std::vector<uint32_t> order(mesh.triangles.size());
    std::iota(order.begin(), order.end(), 0u);
    corners_ = std::move(corners);
    nodes_ = build(order, 0, uint32_t(order.size()), centroids, kParallelLevels);
    std::vector<Corners> ordered(order.size());
    for (size_t i = 0; i < order.size(); ++i) ordered[i] = corners_[order[i]];
    corners_ = std::move(ordered);
}

std::vector<TriangleBvh::Node> TriangleBvh::build(std::vector<uint32_t>& order, uint32_t begin, uint32_t end,
                                                  const std::vector<glm::vec3>& centroids,
                                                  int parallelLevels) const {
    Node node{};
    glm::vec3 centreLo(INFINITY), centreHi(-INFINITY);
    node.lo = glm::vec3(INFINITY);
    node.hi = glm::vec3(-INFINITY);
    for (uint32_t i = begin; i < end; ++i) {
        const Corners& t = corners_[order[i]];
        node.lo = glm::min(node.lo, glm::min(t.a, glm::min(t.b, t.c)));
        node.hi = glm::max(node.hi, glm::max(t.a, glm::max(t.b, t.c)));
        centreLo = glm::min(centreLo, centroids[order[i]]);
        centreHi = glm::max(centreHi, centroids[order[i]]);
    }
    if (end - begin <= kLeafTriangles) {
        node.firstOrRight = begin;
        node.count = end - begin;
        return {node};
    }
    const glm::vec3 extent = centreHi - centreLo;
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    const uint32_t middle = begin + (end - begin) / 2;
    std::nth_element(order.begin() + begin, order.begin() + middle, order.begin() + end,
                     [&](uint32_t l, uint32_t r) { return centroids[l][axis] < centroids[r][axis]; });
    // The halves touch disjoint parts of `order`: the top levels build them side by side.
    std::vector<Node> left, right;
    if (parallelLevels > 0) {
        std::thread other([&] { right = build(order, middle, end, centroids, parallelLevels - 1); });
        left = build(order, begin, middle, centroids, parallelLevels - 1);
        other.join();
    } else {
        left = build(order, begin, middle, centroids, 0);
        right = build(order, middle, end, centroids, 0);
    }
    node.firstOrRight = uint32_t(1 + left.size());
    node.count = 0;
    std::vector<Node> nodes;
    nodes.reserve(1 + left.size() + right.size());
    nodes.push_back(node);
    auto append = [&](const std::vector<Node>& subtree) {
        const uint32_t offset = uint32_t(nodes.size());
        for (Node n : subtree) {
            if (n.count == 0) n.firstOrRight += offset;
            nodes.push_back(n);
        }
    };
    append(left);
    append(right);
    return nodes;
}

float DistanceTolerance::reach(float best) const {
    return std::max(best - slack, std::min(best, exactWithin));
}

float TriangleBvh::distanceTo(glm::vec3 p, uint32_t t) const {
    return std::sqrt(SquaredDistanceToTriangle(p, corners_[t].a, corners_[t].b, corners_[t].c));
}

// Depth first, nearer child first. A node at box distance b is skipped if b >= reach(best); skipped nodes
// nearer than best bound the true distance from below.
NearestTriangle TriangleBvh::nearest(glm::vec3 p, float bound, uint32_t start,
                                     const DistanceTolerance& tolerance, float knownLower) const {
    NearestTriangle result{bound, knownLower, kNone};
    if (nodes_.empty()) return result;
    if (start < corners_.size()) {
        const float d = distanceTo(p, start);
        if (d < result.distance) result.distance = d, result.triangle = start;
    }
    float reach = tolerance.reach(result.distance);
    if (knownLower >= reach) return result;
    float prune = reach * reach, skipped = INFINITY;
    auto keep = [&](float boxSquared) {
        if (boxSquared < prune) return true;
        skipped = std::min(skipped, boxSquared);
        return false;
    };
    // Nodes to visit with their box distances, measured once when pushed.
    struct Pending {
        uint32_t node;
        float boxSquared;
    };
    Pending stack[64];
    int top = 0;
    stack[top++] = {0, SquaredDistanceToBox(p, nodes_[0].lo, nodes_[0].hi)};
    while (top > 0) {
        const Pending pending = stack[--top];
        if (!keep(pending.boxSquared)) continue;
        const Node& node = nodes_[pending.node];
        if (node.count > 0) {
            for (uint32_t i = node.firstOrRight; i < node.firstOrRight + node.count; ++i) {
                const float d = SquaredDistanceToTriangle(p, corners_[i].a, corners_[i].b, corners_[i].c);
                if (d < result.distance * result.distance)
                    result.distance = std::sqrt(d), result.triangle = i;
            }
            reach = tolerance.reach(result.distance);
            prune = reach * reach;
            if (knownLower >= reach) return result;  // every node left is at least knownLower away
            continue;
        }
        const uint32_t left = pending.node + 1, right = node.firstOrRight;
        const float dl = SquaredDistanceToBox(p, nodes_[left].lo, nodes_[left].hi);
        const float dr = SquaredDistanceToBox(p, nodes_[right].lo, nodes_[right].hi);
        // Visit the nearer child first: push it last.
        if (dl < dr) {
            if (keep(dr)) stack[top++] = {right, dr};
            if (keep(dl)) stack[top++] = {left, dl};
        } else {
            if (keep(dl)) stack[top++] = {left, dl};
            if (keep(dr)) stack[top++] = {right, dr};
        }
    }
    result.lower = std::max(knownLower, std::min(result.distance, std::sqrt(skipped)));
    return result;
}

}  // namespace cloudlib
