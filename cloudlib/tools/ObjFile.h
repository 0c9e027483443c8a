#pragma once
// Reads the triangles of a Wavefront OBJ file: "v x y z" and "f a b c ..." lines (polygons become fans;
// a/b/c index forms and negative indices are understood); everything else is skipped.
#include <optional>
#include <string>

#include "bake/TriangleMesh.h"

namespace cloudlib {

// The mesh, or nothing with the reason in `problem` (unreadable file, bad number, index out of range).
std::optional<TriangleMesh> ReadObjFile(const std::string& path, std::string& problem);

}  // namespace cloudlib
