#pragma once
// Triangles that lie inside another part of the mesh, as where an artist's blobs overlap. They are no surface
// of the cloud, so the distance field leaves them out: otherwise the inside of overlapping blobs would be cut
// by seams of zero distance (and no density).
// Parts are the mesh's connected pieces, corners joined by position (so split normals do not split a part).
// A triangle is internal when points just off both its faces lie inside other parts (non-zero signed
// crossings along +x; a part is taken to enclose nothing beyond its own bounds); touching or duplicated faces
// therefore stay.
// Cost: O(n) to weld and group; a grid of about one cell for every two triangles holds each part's winding at
// every cell centre, so at a point only the other parts that touch its cell need counting, each only on its
// triangles in that cell, between the centre and the point. On every core.
#include <cstdint>
#include <vector>

#include "bake/TriangleMesh.h"

namespace cloudlib {

// One byte per triangle: 1 internal, 0 on the surface.
std::vector<uint8_t> InternalTriangles(const TriangleMesh& mesh);

// The mesh's triangles without its internal ones, in mesh order.
std::vector<glm::uvec3> SurfaceTriangles(const TriangleMesh& mesh);

// The mesh without its internal triangles.
TriangleMesh SurfaceOf(const TriangleMesh& mesh);

}  // namespace cloudlib
