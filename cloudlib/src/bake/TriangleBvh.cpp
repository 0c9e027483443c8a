#include "TriangleBvh.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <thread>

#include "ClosestPoint.h"
#include "ParallelFor.h"

namespace cloudlib {
namespace {

constexpr uint32_t kLeafTriangles = 4;
constexpr int kParallelLevels = kHaveThreads ? 4 : 0;  // 16 subtrees built at once
// Median splits below this depth: at most this plus log2(triangles) levels, within the search's stack.
constexpr int kMiddleSplitLevels = 24;

inline float SquaredDistanceToBox(glm::vec3 p, glm::vec3 lo, glm::vec3 hi) {
    const glm::vec3 d = glm::max(glm::max(lo - p, p - hi), glm::vec3(0.0f));
    return glm::dot(d, d);
}

// Moves the items that `front` holds for to the front, in one pass without a branch on the data: the keys
// come in no order that a branch predictor could learn (with the library's selection the build took a fifth
// longer).
template <typename Item, typename Front>
Item* PartitionBranchFree(Item* first, Item* last, Front front) {
    Item* out = first;
    for (Item* it = first; it != last; ++it) {
        const Item item = *it;
        const bool ahead = front(item);
        *it = *out;
        *out = item;
        out += ahead;
    }
    return out;
}

// Rearranges [first, last) so that no item before nth has a larger key along kAxis than nth, and none after
// a smaller one: a quickselect on the median of three.
template <int kAxis, typename Item>
void SelectAlong(Item* first, Item* nth, Item* last) {
    auto key = [](const Item& item) { return item.centroid[kAxis]; };
    auto byKey = [&](const Item& l, const Item& r) { return key(l) < key(r); };
    // A bad run of pivots hands over to the library's selection, which bounds the worst case.
    for (int budget = 2 * std::bit_width(size_t(last - first)); last - first > 16; --budget) {
        if (budget == 0) return std::nth_element(first, nth, last, byKey);
        const float a = key(first[0]), b = key(first[(last - first) / 2]), c = key(last[-1]);
        const float pivot = std::max(std::min(a, b), std::min(std::max(a, b), c));
        Item* const equal = PartitionBranchFree(first, last, [&](const Item& i) { return key(i) < pivot; });
        if (nth < equal) {
            last = equal;
            continue;
        }
        // Then the keys equal to the pivot (at least the pivot's own), so that many equal keys still shrink
        // the range.
        Item* const greater =
            PartitionBranchFree(equal, last, [&](const Item& i) { return !(pivot < key(i)); });
        if (nth < greater) return;
        first = greater;
    }
    std::nth_element(first, nth, last, byKey);
}

// Moves the items whose centroids lie below `split` along kAxis to the front; returns the first of the rest.
template <int kAxis, typename Item>
Item* PartitionAlong(Item* first, Item* last, float split) {
    return PartitionBranchFree(first, last, [&](const Item& i) { return i.centroid[kAxis] < split; });
}

template <typename Item>
Item* PartitionAt(Item* first, Item* last, float split, int axis) {
    if (axis == 0) return PartitionAlong<0>(first, last, split);
    if (axis == 1) return PartitionAlong<1>(first, last, split);
    return PartitionAlong<2>(first, last, split);
}

template <typename Item>
void SelectMedian(Item* first, Item* nth, Item* last, int axis) {
    if (axis == 0)
        SelectAlong<0>(first, nth, last);
    else if (axis == 1)
        SelectAlong<1>(first, nth, last);
    else
        SelectAlong<2>(first, nth, last);
}

}  // namespace

TriangleBvh::TriangleBvh(const std::vector<glm::vec3>& vertices, const std::vector<glm::uvec3>& triangles) {
    if (triangles.empty()) return;
    FilledLater<BuildItem> items(triangles.size());
    ParallelFor(items.size(), 4096, [&](size_t begin, size_t end) {
        for (size_t t = begin; t < end; ++t) {
            const glm::uvec3 tri = triangles[t];
            items[t] = {(vertices[tri.x] + vertices[tri.y] + vertices[tri.z]) / 3.0f, uint32_t(t)};
        }
    });
    // Room for the most nodes that the triangles can make (a leaf may hold a single one). Subtrees built side
    // by side leave gaps that nothing reads; pages never written cost no memory.
    nodes_.resize(MostNodes(uint32_t(items.size())));
    corners_.resize(items.size());
    Build(items, 0, uint32_t(items.size()), vertices, triangles, kParallelLevels, 0, 0);
}

// Bounds come from the leaves up; only the centroids are read at every level, in order. Each leaf copies its
// triangles' corners into place.
uint32_t TriangleBvh::Build(FilledLater<BuildItem>& items, uint32_t begin, uint32_t end,
                            const std::vector<glm::vec3>& vertices, const std::vector<glm::uvec3>& triangles,
                            int parallelLevels, int depth, uint32_t root) {
    Node node{glm::vec3(INFINITY), begin, glm::vec3(-INFINITY), end - begin};
    if (end - begin <= kLeafTriangles) {
        // In mesh order, whatever order the selection left them in, so that the order does not depend on the
        // standard library's selection of the last few items.
        std::sort(items.begin() + begin, items.begin() + end,
                  [](const BuildItem& l, const BuildItem& r) { return l.triangle < r.triangle; });
        for (uint32_t i = begin; i < end; ++i) {
            const glm::uvec3 tri = triangles[items[i].triangle];
            corners_[i] = {vertices[tri.x], vertices[tri.y], vertices[tri.z]};
            const auto [lo, hi] = BoundsOf(i);
            node.lo = glm::min(node.lo, lo), node.hi = glm::max(node.hi, hi);
        }
        nodes_[root] = node;
        return root + 1;
    }
    // The running bounds on the left of each comparison, so that they are updated in place: 12 instructions
    // an item against 19 with glm's min and max, which put the new value on the left.
    glm::vec3 centreLo(INFINITY), centreHi(-INFINITY);
    for (uint32_t i = begin; i < end; ++i) {
        const glm::vec3 c = items[i].centroid;
        for (int k = 0; k < 3; ++k)
            centreLo[k] = centreLo[k] < c[k] ? centreLo[k] : c[k],
            centreHi[k] = centreHi[k] > c[k] ? centreHi[k] : c[k];
    }
    const glm::vec3 extent = centreHi - centreLo;
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    // At the middle of the centroids' extent: one pass where a median takes several, and on cloud meshes the
    // searches ran faster in the boxes it makes. The median where all centroids fall on one side, and below
    // kMiddleSplitLevels, so that the depth (and the search's stack) stays bounded whatever the mesh.
    uint32_t middle = begin;
    if (depth < kMiddleSplitLevels)
        middle = uint32_t(PartitionAt(items.data() + begin, items.data() + end,
                                      0.5f * (centreLo[axis] + centreHi[axis]), axis) -
                          items.data());
    if (middle == begin || middle == end) {
        middle = begin + (end - begin) / 2;
        SelectMedian(items.data() + begin, items.data() + middle, items.data() + end, axis);
    }
    uint32_t right, last;
    if (parallelLevels > 0) {
        // The halves touch disjoint parts of `items` and of the nodes: the top levels build them side by
        // side, the right one behind the most nodes that the left could make.
        right = root + 1 + MostNodes(middle - begin);
        std::thread other([&] {
            last = Build(items, middle, end, vertices, triangles, parallelLevels - 1, depth + 1, right);
        });
        Build(items, begin, middle, vertices, triangles, parallelLevels - 1, depth + 1, root + 1);
        other.join();
    } else {
        right = Build(items, begin, middle, vertices, triangles, 0, depth + 1, root + 1);
        last = Build(items, middle, end, vertices, triangles, 0, depth + 1, right);
    }
    const Node& l = nodes_[root + 1];
    const Node& r = nodes_[right];
    nodes_[root] = {glm::min(l.lo, r.lo), right, glm::max(l.hi, r.hi), 0};
    return last;
}

// Depth first, nearer child first; a node no nearer than the best so far is skipped.
NearestTriangle TriangleBvh::Nearest(glm::vec3 p, float bound, uint32_t start) const {
    NearestTriangle result{bound, kNone};
    if (nodes_.empty()) return result;
    if (start < corners_.size()) {
        const float d = DistanceTo(p, start);
        if (d < result.distance) result.distance = d, result.triangle = start;
    }
    float prune = result.distance * result.distance;
    auto keep = [&](float boxSquared) { return boxSquared < prune; };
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
                // A triangle's own bounds reject most of a leaf at a fraction of the exact test's cost.
                const float best = result.distance * result.distance;
                const auto [lo, hi] = BoundsOf(i);
                if (SquaredDistanceToBox(p, lo, hi) >= best) continue;
                // Then its plane, a few products against the exact test's walk over its regions: on cloud
                // meshes 40% of the rest lie farther. Only clearly farther, so that rounding decides no tie;
                // a triangle without area (normal zero) never.
                const Corners& t = corners_[i];
                const glm::vec3 normal = glm::cross(t.b - t.a, t.c - t.a);
                const float height = glm::dot(p - t.a, normal);
                if (height * height > best * glm::dot(normal, normal) * 1.0001f) continue;
                const float d = SquaredDistanceToTriangle(p, t.a, t.b, t.c);
                if (d < best) result.distance = std::sqrt(d), result.triangle = i;
            }
            prune = result.distance * result.distance;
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
    return result;
}

}  // namespace cloudlib
