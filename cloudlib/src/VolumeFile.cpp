/*
 * Turns a volume into a header plus its raw voxel bytes on disk, and back again. Writing encodes
 * the header from the volume in memory, then sends header and voxels to a temporary that takes the
 * final name once complete. Reading runs the other way and distrusts the file: the header is
 * decoded and checked first, its size then sets how many voxel bytes to load, and the checksum is
 * compared last. Failures come back as text, where an empty string means success.
 */
#include "VolumeFile.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "Crc32.h"

namespace cloudlib {
namespace {

static_assert(std::endian::native == std::endian::little,
              "voxels are stored as the host's little-endian bytes");

// Header layout (all little-endian, see README.md).
constexpr size_t kMagicAt = 0, kVersionAt = 4, kFormatAt = 8, kSizeAt = 12, kBoxMinAt = 24, kBoxMaxAt = 36,
                 kPayloadBytesAt = 48, kCrcAt = 52;

const char* MagicOf(VolumeKind kind) { return kind == VolumeKind::Noise ? "UPCN" : "UPCS"; }
const char* NameOf(VolumeKind kind) { return kind == VolumeKind::Noise ? "noise" : "shape"; }

// Copying through memcpy lets a field sit at any byte offset without alignment or aliasing
// trouble.
void PutU32(uint8_t* at, uint32_t v) { std::memcpy(at, &v, 4); }
void PutF32(uint8_t* at, float v) { std::memcpy(at, &v, 4); }
uint32_t GetU32(const uint8_t* at) {
    uint32_t v;
    std::memcpy(&v, at, 4);
    return v;
}
float GetF32(const uint8_t* at) {
    float v;
    std::memcpy(&v, at, 4);
    return v;
}

// Checking each side first keeps the product at 2^30 at most, so it cannot overflow. The total is
// a separate limit: 1024 x 1024 x 64 is exactly 2^26 voxels and passes, while 1024 x 1024 x 65
// does not.
bool SizeWithinLimits(const std::array<uint32_t, 3>& size) {
    for (uint32_t side : size)
        if (side == 0 || side > kMaxVolumeSide) return false;
    return size_t(size[0]) * size[1] * size[2] <= kMaxVolumeVoxels;
}

std::array<uint8_t, kVolumeHeaderBytes> EncodeHeader(const VolumeData& volume) {
    // Zero-filled because the fields end at byte 56; the remaining 8 bytes are written as zeros.
    std::array<uint8_t, kVolumeHeaderBytes> h{};
    std::memcpy(&h[kMagicAt], MagicOf(volume.kind), 4);
    PutU32(&h[kVersionAt], kVolumeFileVersion);
    PutU32(&h[kFormatAt], static_cast<uint32_t>(volume.format));
    for (int a = 0; a < 3; ++a) {
        PutU32(&h[kSizeAt + 4 * a], volume.size[a]);
        PutF32(&h[kBoxMinAt + 4 * a], volume.boxMin[a]);
        PutF32(&h[kBoxMaxAt + 4 * a], volume.boxMax[a]);
    }
    PutU32(&h[kPayloadBytesAt], static_cast<uint32_t>(volume.bytes.size()));
    // The checksum covers the voxels only, so a changed header field must be caught by the checks
    // in DecodeHeader.
    PutU32(&h[kCrcAt], Crc32(volume.bytes.data(), volume.bytes.size()));
    return h;
}

// Fills the volume from the header; returns what is wrong with it, or an empty string.
std::string DecodeHeader(const uint8_t* h, VolumeKind expected, VolumeData& volume) {
    if (std::memcmp(h + kMagicAt, MagicOf(expected), 4) != 0)
        return std::string("not a ") + NameOf(expected) + " file";
    if (GetU32(h + kVersionAt) != kVolumeFileVersion)
        return "unsupported version " + std::to_string(GetU32(h + kVersionAt));
    volume.kind = expected;
    volume.format = FormatOf(expected);
    if (GetU32(h + kFormatAt) != static_cast<uint32_t>(volume.format)) return "unexpected channel format";
    for (int a = 0; a < 3; ++a) {
        volume.size[a] = GetU32(h + kSizeAt + 4 * a);
        volume.boxMin[a] = GetF32(h + kBoxMinAt + 4 * a);
        volume.boxMax[a] = GetF32(h + kBoxMaxAt + 4 * a);
        // NaN needs the explicit test, since the comparison below is false for it. A box with no
        // thickness on an axis is refused too.
        if (!std::isfinite(volume.boxMin[a]) || !std::isfinite(volume.boxMax[a]) ||
            volume.boxMax[a] <= volume.boxMin[a])
            return "bad box";
    }
    // Must pass before the caller allocates, as the voxel buffer is sized from these numbers.
    if (!SizeWithinLimits(volume.size)) return "size out of limits";
    if (GetU32(h + kPayloadBytesAt) != volume.voxelCount() * kBytesPerVoxel)
        return "payload size does not match";
    return {};
}

}  // namespace

ChannelFormat FormatOf(VolumeKind kind) {
    return kind == VolumeKind::Noise ? ChannelFormat::Rgba8 : ChannelFormat::R32F;
}

std::optional<VolumeData> MakeVolume(VolumeKind kind, std::array<uint32_t, 3> size) {
    if (!SizeWithinLimits(size)) return std::nullopt;
    VolumeData volume;
    volume.kind = kind;
    volume.format = FormatOf(kind);
    volume.size = size;
    volume.bytes.assign(volume.voxelCount() * kBytesPerVoxel, 0);
    return volume;
}

// Cell (x, y, z) is at index x + size[0] * (y + size[1] * z). The pointer goes stale once bytes is
// resized.
float* ShapeDistances(VolumeData& volume) { return reinterpret_cast<float*>(volume.bytes.data()); }
const float* ShapeDistances(const VolumeData& volume) {
    return reinterpret_cast<const float*>(volume.bytes.data());
}

std::string WriteVolumeFile(const std::string& path, const VolumeData& volume) {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot open " + temporary + " for writing";
        const auto header = EncodeHeader(volume);
        out.write(reinterpret_cast<const char*>(header.data()), header.size());
        out.write(reinterpret_cast<const char*>(volume.bytes.data()),
                  static_cast<std::streamsize>(volume.bytes.size()));
        // Closing flushes what is still buffered, so a full disk shows in the stream's state
        // before the rename rather than after it.
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return "cannot write " + temporary;
        }
    }
    // Until this step any earlier file at path is untouched.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return "cannot replace " + path;
    }
    return {};
}

VolumeReadResult ReadVolumeFile(const std::string& path, VolumeKind expected) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, std::string(NameOf(expected)) + " file " + path + " cannot be opened"};
    uint8_t header[kVolumeHeaderBytes];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return {std::nullopt, std::string(NameOf(expected)) + " file " + path + " is too short"};
    VolumeData volume;
    if (std::string problem = DecodeHeader(header, expected, volume); !problem.empty())
        return {std::nullopt, std::string(NameOf(expected)) + " file " + path + ": " + problem};
    volume.bytes.resize(volume.voxelCount() * kBytesPerVoxel);
    in.read(reinterpret_cast<char*>(volume.bytes.data()), static_cast<std::streamsize>(volume.bytes.size()));
    // Exactly the payload must remain after the header: a short file fails the read, and a longer
    // one still has a byte to peek at. A 2 x 2 x 2 volume needs 64 + 32 = 96 bytes.
    if (!in || in.peek() != std::char_traits<char>::eof())
        return {std::nullopt, std::string(NameOf(expected)) + " file " + path + " has the wrong length"};
    if (Crc32(volume.bytes.data(), volume.bytes.size()) != GetU32(header + kCrcAt))
        return {std::nullopt, std::string(NameOf(expected)) + " file " + path + " is damaged (checksum)"};
    return {std::move(volume), {}};
}

}  // namespace cloudlib
