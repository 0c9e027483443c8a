#pragma once
// The noise file and the shape file: a 64-byte header and a dense 3D grid of voxels. The layout is described
// in cloudlib/README.md; both files share it and differ in magic and channel format.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cloudlib {

enum class VolumeKind : uint8_t { Noise, Shape };

// How one voxel is stored.
enum class ChannelFormat : uint32_t {
    Rgba8 = 1,  // four unsigned normalised bytes (the noise)
    R32F = 2,   // one little-endian float (the shape's signed distance, world units, negative inside)
};

struct VolumeData {
    VolumeKind kind = VolumeKind::Noise;
    ChannelFormat format = ChannelFormat::Rgba8;
    std::array<uint32_t, 3> size{};        // voxels along x, y, z
    std::array<float, 3> boxMin{0, 0, 0};  // the shape's baked box; the noise covers (0,0,0)-(1,1,1)
    std::array<float, 3> boxMax{1, 1, 1};
    std::vector<uint8_t> bytes;  // x fastest, then y, then z

    size_t voxelCount() const { return size_t(size[0]) * size[1] * size[2]; }
};

// Both channel formats take four bytes a voxel.
constexpr size_t kBytesPerVoxel = 4;

constexpr uint32_t kVolumeFileVersion = 1;
constexpr uint32_t kMaxVolumeSide = 1024;
constexpr size_t kMaxVolumeVoxels = size_t(1) << 26;
constexpr size_t kVolumeHeaderBytes = 64;

// The noise is always Rgba8, the shape always R32F.
ChannelFormat FormatOf(VolumeKind kind);

// A volume of the given kind and size, zero-filled, or nothing if the size is outside the limits.
std::optional<VolumeData> MakeVolume(VolumeKind kind, std::array<uint32_t, 3> size);

// The shape volume's voxels as floats (the volume must be a shape).
float* ShapeDistances(VolumeData& volume);
const float* ShapeDistances(const VolumeData& volume);

// Writes the file through a temporary beside it, so a failed write never leaves a damaged file.
// Returns an empty string on success, otherwise what went wrong.
std::string WriteVolumeFile(const std::string& path, const VolumeData& volume);

struct VolumeReadResult {
    std::optional<VolumeData> volume;
    std::string error;  // set when volume is empty
};

// Reads and checks the file: magic of the expected kind, version, format, size limits, length and checksum.
VolumeReadResult ReadVolumeFile(const std::string& path, VolumeKind expected);

}  // namespace cloudlib
