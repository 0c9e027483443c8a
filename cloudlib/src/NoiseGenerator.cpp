/*
 * Builds a repeating 3D noise volume of four bytes a voxel, fully determined by side and seed.
 * Each voxel centre is mapped into the unit tile, where gradient and cellular noise are summed
 * over octaves and packed into the channels by WriteVoxel. Lattice cells are wrapped to the period
 * before they are hashed, which makes opposite faces join. Slices along z are filled in parallel
 * and need nothing from one another.
 */
#include "NoiseGenerator.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "ParallelFor.h"

namespace cloudlib {
namespace {

// Integer hash (a variant of the lowbias32 mixer): the only source of randomness, so output never depends on
// the standard library's distributions.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t z, uint32_t seed) {
    // Unsigned multiplication wraps by definition, so overflow here is intended and gives the same
    // result on every platform.
    uint32_t h = seed ^ (x * 0x8DA6B343u) ^ (y * 0xD8163841u) ^ (z * 0xCB1AB31Fu);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216
// and stays below 1.
float Unit(uint32_t h) { return float(h >> 8) * (1.0f / 16777216.0f); }

// The remainder keeps the sign of i in C++, hence the second step: for period 4, -1 gives -1, then
// 3. The period must be positive.
int Wrap(int i, int period) { return ((i % period) + period) % period; }

glm::vec3 LatticeGradient(int x, int y, int z, int period, uint32_t seed) {
    const uint32_t h = Hash(Wrap(x, period), Wrap(y, period), Wrap(z, period), seed);
    // The 12 edge directions of a cube, as classic gradient noise uses.
    static const glm::vec3 kDirections[12] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0},
                                              {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
                                              {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}};
    return kDirections[h % 12];
}

// Runs from 0 to 1 with zero first and second derivatives at both ends, so no creases show at cell
// borders.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Gradient noise of the given period over the unit tile, about -1..1.
float Perlin(glm::vec3 p, int period, uint32_t seed) {
    const glm::vec3 q = p * float(period);
    const glm::vec3 cell = glm::floor(q);
    const glm::vec3 f = q - cell;
    const glm::vec3 u(Fade(f.x), Fade(f.y), Fade(f.z));
    float corners[8];
    for (int c = 0; c < 8; ++c) {
        // Bits 0, 1 and 2 of c choose the corner along x, y and z, so c = 5 is (1, 0, 1). The
        // interpolation below relies on this order: neighbours in the array differ in x.
        const glm::vec3 o(c & 1, (c >> 1) & 1, (c >> 2) & 1);
        corners[c] = glm::dot(
            LatticeGradient(int(cell.x + o.x), int(cell.y + o.y), int(cell.z + o.z), period, seed), f - o);
    }
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    const float x00 = lerp(corners[0], corners[1], u.x), x10 = lerp(corners[2], corners[3], u.x);
    const float x01 = lerp(corners[4], corners[5], u.x), x11 = lerp(corners[6], corners[7], u.x);
    return lerp(lerp(x00, x10, u.y), lerp(x01, x11, u.y), u.z);
}

// Inverted cellular noise with `cells` feature points a tile along each axis: 1 at a point, 0 a cell away.
float Worley(glm::vec3 p, int cells, uint32_t seed) {
    const glm::vec3 q = p * float(cells);
    const glm::vec3 cell = glm::floor(q);
    // Starting at 1 makes the 27 cells around the point enough, since a feature outside them is at
    // least one cell away and could not lower the minimum.
    float nearest = 1.0f;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int cx = int(cell.x) + dx, cy = int(cell.y) + dy, cz = int(cell.z) + dz;
                const uint32_t h = Hash(Wrap(cx, cells), Wrap(cy, cells), Wrap(cz, cells), seed);
                // The hash uses wrapped cells but the position keeps the unwrapped ones, so
                // distances stay right across the tile's edge. The multiplications draw two more
                // coordinates from the same hash.
                const glm::vec3 feature(cx + Unit(h), cy + Unit(h * 0x9E3779B9u), cz + Unit(h * 0x85EBCA6Bu));
                nearest = std::min(nearest, glm::distance(q, feature));
            }
    return 1.0f - std::min(nearest, 1.0f);
}

float WorleyFbm(glm::vec3 p, int cells, uint32_t seed) {
    // The weights add up to 1, so the sum stays within 0..1. Whole multiples of cells keep every
    // octave repeating over the tile.
    return Worley(p, cells, seed) * 0.625f + Worley(p, cells * 2, seed + 1) * 0.25f +
           Worley(p, cells * 4, seed + 2) * 0.125f;
}

float PerlinFbm01(glm::vec3 p, uint32_t seed) {
    const float sum = Perlin(p, 4, seed) + Perlin(p, 8, seed + 1) * 0.5f + Perlin(p, 16, seed + 2) * 0.25f;
    // 1.75 is the sum of the octave weights 1, 0.5 and 0.25. A sum of 0.875 becomes 0.5, then 0.75
    // after the shift to 0..1.
    return std::clamp(sum / 1.75f * 0.5f + 0.5f, 0.0f, 1.0f);
}

uint8_t ToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void WriteVoxel(uint8_t* out, glm::vec3 p, uint32_t seed) {
    const float perlin = PerlinFbm01(p, seed);
    // Each fractal sum uses its seed and the next two, so the offsets of 10, 20 and 30 keep the
    // channels' octaves from sharing seeds.
    const float worleyLow = WorleyFbm(p, 4, seed + 10);
    // Stretches the range from worleyLow - 1 to 1 over 0..1: perlin 0.5 with worleyLow 0.5 gives
    // 1.0 / 1.5, about 0.67. As worleyLow is at most 1, the divisor does not fall below 1.
    const float perlinWorley = std::clamp((perlin - (worleyLow - 1.0f)) / (2.0f - worleyLow), 0.0f, 1.0f);
    out[0] = ToByte(perlinWorley);
    out[1] = ToByte(worleyLow);
    out[2] = ToByte(WorleyFbm(p, 8, seed + 20));
    out[3] = ToByte(WorleyFbm(p, 16, seed + 30));
}

}  // namespace

VolumeData GenerateNoiseVolume(uint32_t side, uint32_t seed) {
    assert(side >= 16 && side <= 256 && side % 16 == 0);
    VolumeData volume = *MakeVolume(VolumeKind::Noise, {side, side, side});
    uint8_t* bytes = volume.bytes.data();
    ParallelFor(side, 1, [&](size_t zBegin, size_t zEnd) {
        for (size_t z = zBegin; z < zEnd; ++z)
            for (uint32_t y = 0; y < side; ++y)
                for (uint32_t x = 0; x < side; ++x) {
                    // Sampling at voxel centres keeps the spacing even across the seam: for side
                    // 32 the ends lie at 0.5 / 32 and 31.5 / 32, one voxel apart when the tile
                    // repeats.
                    const glm::vec3 p = (glm::vec3(x, y, z) + 0.5f) / float(side);
                    // x varies fastest, then y, then z: for side 16, voxel (1, 2, 3) starts at
                    // byte 4 * ((3 * 16 + 2) * 16 + 1) = 3204.
                    WriteVoxel(bytes + 4 * ((z * side + y) * side + x), p, seed);
                }
    });
    return volume;
}

}  // namespace cloudlib
