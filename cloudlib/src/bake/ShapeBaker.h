#pragma once
// BakeMultiMesh's work: check the record, bake the signed distance over the box and write the shape file.
#include <cstdint>
#include <optional>
#include <string>

#include "TriangleMesh.h"
#include "cloudlib/VessaPluginAdaptive.h"

namespace cloudlib {

struct BakeJob {
    TriangleMesh mesh;
    BakeGrid grid;
    std::string savePath;
};

// The job the record describes, or nothing (with the reason in `problem`) if any field is unusable:
// missing arrays, lengths that are negative or not multiples of 3, non-finite or non-integral values,
// indices out of range, an empty or inverted box, a grid outside 1..1024 cells a side, an empty path.
std::optional<BakeJob> ReadBakeJob(const InputData& input, const char* savePath, std::string& problem);

// Returns one of the CLOUDLIB_BAKE_* codes; logs every failure.
int32_t BakeShapeFile(const InputData& input, const char* savePath);

}  // namespace cloudlib
