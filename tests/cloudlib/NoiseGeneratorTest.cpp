// The detail noise: deterministic, seamless where it wraps, and using its range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "NoiseGenerator.h"

namespace cloudlib {
namespace {

// Small enough to bake repeatedly, yet each face still gives 32 * 32 = 1024 voxel pairs to compare
// across the wrap.
constexpr uint32_t kSide = 32;

int Voxel(const VolumeData& v, uint32_t x, uint32_t y, uint32_t z, int channel) {
    // x runs fastest, then y, then z, with four bytes a voxel: (1, 2, 3) is voxel (3 * 32 + 2) *
    // 32 + 1 = 3137, so its channel 0 is byte 12548.
    return v.bytes[4 * ((size_t(z) * kSide + y) * kSide + x) + channel];
}

TEST(NoiseGenerator, SameSeedSameBytesOtherSeedOtherBytes) {
    const VolumeData a = GenerateNoiseVolume(kSide, 7);
    EXPECT_EQ(a.bytes, GenerateNoiseVolume(kSide, 7).bytes);
    EXPECT_NE(a.bytes, GenerateNoiseVolume(kSide, 8).bytes);
    EXPECT_EQ(a.kind, VolumeKind::Noise);
    EXPECT_EQ(a.format, ChannelFormat::Rgba8);
}

// Across the wrap (last voxel to first) the noise changes no more than between inner neighbours.
TEST(NoiseGenerator, WrapsWithoutASeam) {
    const VolumeData v = GenerateNoiseVolume(kSide, 3);
    for (int channel = 0; channel < 4; ++channel)
        for (int axis = 0; axis < 3; ++axis) {
            double seam = 0, inner = 0;
            for (uint32_t a = 0; a < kSide; ++a)
                for (uint32_t b = 0; b < kSide; ++b) {
                    auto at = [&](uint32_t i) {
                        uint32_t c[3];
                        // Puts i on the tested axis and a, then b, on the other two in order: for
                        // axis 1, c becomes {a, i, b}.
                        for (int d = 0, other = 0; d < 3; ++d) c[d] = d == axis ? i : (other++ == 0 ? a : b);
                        return Voxel(v, c[0], c[1], c[2], channel);
                    };
                    seam += std::abs(at(kSide - 1) - at(0));
                    inner += std::abs(at(kSide / 2) - at(kSide / 2 + 1));
                }
            // The added kSide * kSide allows one level for each pair, so rounding to bytes cannot
            // fail a channel whose inner steps are small.
            EXPECT_LT(seam, inner * 1.5 + kSide * kSide) << "channel " << channel << " axis " << axis;
        }
}

TEST(NoiseGenerator, EveryChannelVaries) {
    const VolumeData v = GenerateNoiseVolume(kSide, 1);
    for (int channel = 0; channel < 4; ++channel) {
        // Starts the wrong way round so that the first byte sets both; with no bytes at all the
        // difference is -255 and the test fails.
        int lo = 255, hi = 0;
        for (size_t i = channel; i < v.bytes.size(); i += 4)
            lo = std::min<int>(lo, v.bytes[i]), hi = std::max<int>(hi, v.bytes[i]);
        EXPECT_GT(hi - lo, 96) << "channel " << channel;
    }
}

}  // namespace
}  // namespace cloudlib
