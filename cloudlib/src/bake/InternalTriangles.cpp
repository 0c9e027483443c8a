#include "bake/InternalTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vector_relational.hpp>
#include <numeric>
#include <unordered_map>

#include "ParallelFor.h"
#include "bake/CompressedBins.h"
#include "bake/RowCrossing.h"

namespace cloudlib {
namespace {

size_t HashOf(const glm::vec3& p) {
    uint32_t bits[3];
    std::memcpy(bits, &p, sizeof bits);
    return (size_t(bits[0]) * 73856093u) ^ (size_t(bits[1]) * 19349663u) ^ (size_t(bits[2]) * 83492791u);
}

// Corner number of every vertex, vertices at the same position sharing one: open addressing over a table of
// at least twice the vertices (a general hash map costs several times more here).
std::vector<uint32_t> WeldedCorners(const std::vector<glm::vec3>& vertices) {
    size_t capacity = 16;
    while (capacity < 2 * vertices.size()) capacity *= 2;
    std::vector<uint32_t> slots(capacity, UINT32_MAX);  // first vertex at the slot's position
    std::vector<uint32_t> corner(vertices.size());
    uint32_t corners = 0;
    for (size_t i = 0; i < vertices.size(); ++i) {
        size_t s = HashOf(vertices[i]) & (capacity - 1);
        while (slots[s] != UINT32_MAX && vertices[slots[s]] != vertices[i]) s = (s + 1) & (capacity - 1);
        if (slots[s] == UINT32_MAX)
            slots[s] = uint32_t(i), corner[i] = corners++;
        else
            corner[i] = corner[slots[s]];
    }
    return corner;
}

uint32_t Root(std::vector<uint32_t>& parent, uint32_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

// The part of every triangle: corners at the same position are one corner.
std::vector<uint32_t> PartOfEachTriangle(const TriangleMesh& mesh) {
    const std::vector<uint32_t> corner = WeldedCorners(mesh.vertices);
    std::vector<uint32_t> parent(corner.empty() ? 0 : *std::max_element(corner.begin(), corner.end()) + 1);
    std::iota(parent.begin(), parent.end(), 0u);
    for (const glm::uvec3& t : mesh.triangles) {
        const uint32_t a = Root(parent, corner[t.x]);
        parent[Root(parent, corner[t.y])] = a;
        parent[Root(parent, corner[t.z])] = a;
    }
    std::vector<uint32_t> part(mesh.triangles.size());
    for (size_t t = 0; t < part.size(); ++t) part[t] = Root(parent, corner[mesh.triangles[t].x]);
    return part;
}

// Triangles binned by the (y, z) squares their bounds touch, for walks along +x. Squares a third of a typical
// triangle keep the triangles per walk few (about two per surface crossed) for some 16 bins a triangle.
class LineBins {
public:
    explicit LineBins(const TriangleMesh& mesh) : mesh_(mesh) {
        lo_ = glm::vec2(INFINITY), hi_ = glm::vec2(-INFINITY);
        for (const glm::vec3& v : mesh.vertices)
            lo_ = glm::min(lo_, glm::vec2(v.y, v.z)), hi_ = glm::max(hi_, glm::vec2(v.y, v.z));
        const float square = std::max(TypicalExtent(mesh) / 3.0f, 1e-30f);
        for (int axis = 0; axis < 2; ++axis)
            cells_[axis] = std::clamp(int((hi_[axis] - lo_[axis]) / square) + 1, 1, 4096);
        bins_ = BuildBins(size_t(cells_[0]) * cells_[1], uint32_t(mesh.triangles.size()),
                          [&](uint32_t t, auto visit) { forEachBin(t, visit); });
    }

    // Visits the triangles whose bounds may hold the line through (y, z).
    template <typename Visit>
    void forLine(float y, float z, Visit visit) const {
        if (y < lo_.x || y > hi_.x || z < lo_.y || z > hi_.y) return;
        const size_t bin = size_t(cell(z, 1)) * cells_[0] + cell(y, 0);
        for (uint32_t i = bins_.start[bin]; i < bins_.start[bin + 1]; ++i) visit(bins_.items[i]);
    }

private:
    // Mean of the triangles' larger side of their (y, z) bounds.
    static float TypicalExtent(const TriangleMesh& mesh) {
        double sum = 0;
        for (const glm::uvec3& t : mesh.triangles) {
            const glm::vec3 a = mesh.vertices[t.x], b = mesh.vertices[t.y], c = mesh.vertices[t.z];
            const glm::vec3 extent = glm::max(a, glm::max(b, c)) - glm::min(a, glm::min(b, c));
            sum += std::max(extent.y, extent.z);
        }
        return float(sum / double(std::max<size_t>(mesh.triangles.size(), 1)));
    }
    int cell(float value, int axis) const {
        const float extent = std::max(hi_[axis] - lo_[axis], 1e-30f);
        return std::clamp(int((value - lo_[axis]) / extent * cells_[axis]), 0, cells_[axis] - 1);
    }
    template <typename Visit>
    void forEachBin(uint32_t t, Visit visit) const {
        const glm::uvec3 tri = mesh_.triangles[t];
        const glm::vec3 a = mesh_.vertices[tri.x], b = mesh_.vertices[tri.y], c = mesh_.vertices[tri.z];
        const glm::vec3 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
        for (int z = cell(lo.z, 1); z <= cell(hi.z, 1); ++z)
            for (int y = cell(lo.y, 0); y <= cell(hi.y, 0); ++y) visit(size_t(z) * cells_[0] + y);
    }

    const TriangleMesh& mesh_;
    glm::vec2 lo_, hi_;
    int cells_[2] = {1, 1};
    CompressedBins bins_;
};

// Whether p lies inside some part other than `own`: the signed crossings of each part beyond p along +x.
bool InsideOtherPart(const TriangleMesh& mesh, const LineBins& bins, const std::vector<uint32_t>& part,
                     uint32_t own, glm::vec3 p, std::vector<std::pair<uint32_t, int>>& windings) {
    windings.clear();
    const LineAxes axes = AxesAlong(0);
    bins.forLine(p.y, p.z, [&](uint32_t t) {
        if (part[t] == own) return;
        const glm::uvec3 tri = mesh.triangles[t];
        const glm::vec3 corners[3] = {mesh.vertices[tri.x], mesh.vertices[tri.y], mesh.vertices[tri.z]};
        // Cheap rejections first: wholly behind p, or beside the line.
        const glm::vec3 lo = glm::min(corners[0], glm::min(corners[1], corners[2]));
        const glm::vec3 hi = glm::max(corners[0], glm::max(corners[1], corners[2]));
        if (hi.x <= p.x || p.y < lo.y || p.y > hi.y || p.z < lo.z || p.z > hi.z) return;
        Crossing c;
        if (!CrossLine(corners, axes, p.y, p.z, c) || c.along <= p.x) return;
        auto found =
            std::find_if(windings.begin(), windings.end(), [&](const auto& w) { return w.first == part[t]; });
        if (found == windings.end()) windings.push_back({part[t], 0}), found = windings.end() - 1;
        found->second -= c.sign;  // crossings beyond p: leaving counts one up
    });
    return std::any_of(windings.begin(), windings.end(), [](const auto& w) { return w.second != 0; });
}

// Bounds of every part, to skip the walk for points inside no other part's bounds (most of a blob's outer
// side). Only kept for a few parts: with many, the check would cost more than it saves.
class PartBounds {
public:
    PartBounds(const TriangleMesh& mesh, const std::vector<uint32_t>& part) {
        std::unordered_map<uint32_t, size_t> slot;
        size_t current = 0;  // a part's triangles mostly come together: look up only where the part changes
        for (size_t t = 0; t < part.size() && slot.size() <= kMaxParts; ++t) {
            if (t == 0 || part[t] != part[t - 1]) {
                auto [found, added] = slot.emplace(part[t], bounds_.size());
                if (added) bounds_.push_back({part[t], glm::vec3(INFINITY), glm::vec3(-INFINITY)});
                current = found->second;
            }
            Bounds& b = bounds_[current];
            for (int k = 0; k < 3; ++k) {
                b.lo = glm::min(b.lo, mesh.vertices[mesh.triangles[t][k]]);
                b.hi = glm::max(b.hi, mesh.vertices[mesh.triangles[t][k]]);
            }
        }
        if (slot.size() > kMaxParts) bounds_.clear();
    }

    bool mayBeInsideOther(uint32_t own, glm::vec3 p) const {
        if (bounds_.empty()) return true;
        return std::any_of(bounds_.begin(), bounds_.end(), [&](const Bounds& b) {
            return b.part != own && glm::all(glm::greaterThanEqual(p, b.lo)) &&
                   glm::all(glm::lessThanEqual(p, b.hi));
        });
    }

private:
    static constexpr size_t kMaxParts = 256;
    struct Bounds {
        uint32_t part;
        glm::vec3 lo, hi;
    };
    std::vector<Bounds> bounds_;
};

}  // namespace

std::vector<uint8_t> InternalTriangles(const TriangleMesh& mesh) {
    std::vector<uint8_t> internal(mesh.triangles.size(), 0);
    const std::vector<uint32_t> part = PartOfEachTriangle(mesh);
    if (std::all_of(part.begin(), part.end(), [&](uint32_t p) { return p == part.front(); })) return internal;
    const LineBins bins(mesh);
    const PartBounds bounds(mesh, part);
    ParallelFor(mesh.triangles.size(), 256, [&](size_t begin, size_t end) {
        std::vector<std::pair<uint32_t, int>> windings;
        for (size_t t = begin; t < end; ++t) {
            const glm::uvec3 tri = mesh.triangles[t];
            const glm::vec3 a = mesh.vertices[tri.x], b = mesh.vertices[tri.y], c = mesh.vertices[tri.z];
            const glm::vec3 normal = glm::cross(b - a, c - a);
            const float length = glm::length(normal);
            if (!(length > 0.0f)) continue;
            const float offset =
                1e-3f * std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
            const glm::vec3 centre = (a + b + c) / 3.0f, off = normal / length * offset;
            internal[t] = bounds.mayBeInsideOther(part[t], centre) &&
                          InsideOtherPart(mesh, bins, part, part[t], centre + off, windings) &&
                          InsideOtherPart(mesh, bins, part, part[t], centre - off, windings);
        }
    });
    return internal;
}

TriangleMesh SurfaceOf(const TriangleMesh& mesh) {
    const std::vector<uint8_t> internal = InternalTriangles(mesh);
    TriangleMesh surface;
    surface.vertices = mesh.vertices;
    for (size_t t = 0; t < mesh.triangles.size(); ++t)
        if (!internal[t]) surface.triangles.push_back(mesh.triangles[t]);
    return surface;
}

}  // namespace cloudlib
