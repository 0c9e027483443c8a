/*
 * Turns the caller's raw record into a shape volume on disk. ReadBakeJob checks the record and
 * copies what the bake needs into a BakeJob, so the steps after it never read the caller's arrays.
 * BakeShapeFile then bakes the distances, copies them into a volume and writes it. The helpers
 * report by string, an empty one meaning success, and BakeShapeFile turns a failure into a log
 * line and a return code.
 */
#include "ShapeBaker.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "DistanceField.h"
#include "Log.h"
#include "VolumeFile.h"

namespace cloudlib {
namespace {

// With a count of 0 the pointer is never read, so an empty mesh may come with null arrays.
bool AllFinite(const float* values, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

// Lengths and pointers agree; the arrays of a non-empty mesh exist.
std::string CheckArrays(const InputData& input) {
    if (input.vDatasLength < 0 || input.vDatasLength % 3 != 0)
        return "vDatasLength must be a non-negative multiple of 3";
    if (input.fDatasLength < 0 || input.fDatasLength % 3 != 0)
        return "fDatasLength must be a non-negative multiple of 3";
    if (input.vDatasLength > 0 && !input.vDatas) return "vDatas is missing";
    if (input.fDatasLength > 0 && !input.fDatas) return "fDatas is missing";
    // The reverse passes: vertices without triangles give a mesh with an empty triangle list.
    if (input.fDatasLength > 0 && input.vDatasLength == 0) return "triangles without vertices";
    if (!input.minBox || !input.maxBox || !input.volumeSize) return "minBox, maxBox or volumeSize is missing";
    return {};
}

std::string ReadGrid(const InputData& input, BakeGrid& grid) {
    if (!AllFinite(input.minBox, 3) || !AllFinite(input.maxBox, 3)) return "the box is not finite";
    size_t cells = 1;
    for (int a = 0; a < 3; ++a) {
        grid.boxMin[a] = input.minBox[a];
        grid.boxMax[a] = input.maxBox[a];
        if (!(grid.boxMax[a] > grid.boxMin[a])) return "maxBox must exceed minBox on every axis";
        if (input.volumeSize[a] < 1 || uint32_t(input.volumeSize[a]) > kMaxVolumeSide)
            return "volumeSize must be 1.." + std::to_string(kMaxVolumeSide) + " on every axis";
        grid.cells[a] = uint32_t(input.volumeSize[a]);
        // Each side is capped before it is multiplied in: at 1024 a side the product stays within
        // 2^30, which fits even a 32-bit size_t.
        cells *= grid.cells[a];
    }
    if (cells > kMaxVolumeVoxels) return "volumeSize has too many cells";
    return {};
}

std::string ReadMesh(const InputData& input, TriangleMesh& mesh) {
    if (!AllFinite(input.vDatas, size_t(input.vDatasLength))) return "a vertex is not finite";
    const size_t vertexCount = size_t(input.vDatasLength) / 3;
    mesh.vertices.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i)
        mesh.vertices[i] = {input.vDatas[3 * i], input.vDatas[3 * i + 1], input.vDatas[3 * i + 2]};
    mesh.triangles.resize(size_t(input.fDatasLength) / 3);
    for (size_t i = 0; i < size_t(input.fDatasLength); ++i) {
        const float index = input.fDatas[i];
        // Indices arrive as floats. The range is tested before the cast below, because converting
        // an out-of-range float to an integer is undefined, and the negated form also refuses NaN.
        // With 8 vertices 7.0 passes, while 8.0, -1.0 and 2.5 are refused.
        if (!(index >= 0.0f && index < float(vertexCount)) || index != std::floor(index))
            return "index " + std::to_string(i) + " is not a vertex number";
        // Three values in a row make a triangle: value 7 is corner 1 of triangle 2.
        mesh.triangles[i / 3][i % 3] = uint32_t(index);
    }
    return {};
}

std::string CheckSavePath(const char* savePath) {
    if (!savePath || !*savePath) return "the save path is empty";
    return {};
}

}  // namespace

std::optional<BakeJob> ReadBakeJob(const InputData& input, const char* savePath, std::string& problem) {
    BakeJob job;
    // CheckArrays must come first, since ReadGrid and ReadMesh read through the pointers and
    // lengths it has checked. A later check runs only while `problem` is empty, so the first fault
    // found is the one reported.
    problem = CheckArrays(input);
    if (problem.empty()) problem = CheckSavePath(savePath);
    if (problem.empty()) problem = ReadGrid(input, job.grid);
    if (problem.empty()) problem = ReadMesh(input, job.mesh);
    if (!problem.empty()) return std::nullopt;
    job.savePath = savePath;
    return job;
}

int32_t BakeShapeFile(const InputData& input, const char* savePath) {
    // The mesh copy, the volume and the distances all grow with the input, so the whole job lies
    // inside the try.
    try {
        std::string problem;
        std::optional<BakeJob> job = ReadBakeJob(input, savePath, problem);
        if (!job) {
            LogError("BakeMultiMesh: " + problem);
            return CLOUDLIB_BAKE_BAD_ARGUMENTS;
        }
        VolumeData volume =
            *MakeVolume(VolumeKind::Shape, {job->grid.cells.x, job->grid.cells.y, job->grid.cells.z});
        for (int a = 0; a < 3; ++a)
            volume.boxMin[a] = job->grid.boxMin[a], volume.boxMax[a] = job->grid.boxMax[a];
        const std::vector<float> distances = BakeSignedDistance(job->mesh, job->grid);
        std::copy(distances.begin(), distances.end(), ShapeDistances(volume));
        if (std::string failure = WriteVolumeFile(job->savePath, volume); !failure.empty()) {
            LogError("BakeMultiMesh: " + failure);
            return CLOUDLIB_BAKE_WRITE_FAILED;
        }
        return CLOUDLIB_BAKE_OK;
    } catch (const std::bad_alloc&) {
        LogError("BakeMultiMesh: out of memory");
        return CLOUDLIB_BAKE_OUT_OF_MEMORY;
    }
}

}  // namespace cloudlib
