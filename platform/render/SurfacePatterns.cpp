/*
 * Computes greyscale pictures from formulas, with no input but the pattern's name. Each pattern is
 * a function from u, v in 0..1 to a brightness, built from hashed lattice noise, sines and
 * hard-edged seams. The fixed seeds make a pattern come out the same on each run. The entry point
 * picks the function by name and samples it once per pixel.
 */
#include "platform/render/SurfacePatterns.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr int kSize = 256;

// Value noise that tiles over the picture: a lattice of `cells` per side.
float Hash(int x, int y, int seed) {
    // Unsigned arithmetic makes the overflow wrap by definition. The low 16 bits of the mix,
    // divided by 65535, give a value in 0..1 with both ends possible.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
                 static_cast<unsigned>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Blends the four lattice corners around the point. The smoothstep weights have zero slope at the
// corners, which hides the lattice lines.
float Noise(float u, float v, int cells, int seed) {
    const float x = u * cells, y = v * cells;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    auto at = [&](int i, int j) {
        // Adding cells before the second modulo keeps negative indices in range; with 8 cells,
        // index 8 wraps to 0 and -1 to 7.
        return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
    };
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

float Planks(float u, float v) {
    const int row = static_cast<int>(v * 8);
    // Shifts each of the 8 rows by its own hash, up to 0.7 of the width, so that the end seams
    // don't line up.
    const float along = u + Hash(row, 0, 7) * 0.7f;
    const float seamAcross = std::fmod(along, 1.0f) < 0.006f ? 0.55f : 1.0f;
    const float seamAlong = std::fmod(v * 8, 1.0f) < 0.05f ? 0.6f : 1.0f;
    const float grain = 0.5f + 0.5f * std::sin(u * 90.0f + Noise(u, v, 8, row) * 6.0f);
    const float tone = 0.86f + 0.1f * Hash(row, 1, 3) + 0.06f * grain;
    return tone * seamAcross * seamAlong;
}

float Tiles(float u, float v) {
    // A tile is 64 pixels wide, and its first three pixel centres (up to 2.5 / 64 = 0.039) fall in
    // the grout.
    const bool grout = std::fmod(u * 4, 1.0f) < 0.04f || std::fmod(v * 4, 1.0f) < 0.04f;
    return grout ? 0.7f : 0.94f + 0.05f * Noise(u, v, 16, 2);
}

float Grass(float u, float v) {
    // With noise in 0..1 the result stays between 0.66 and 0.96.
    return 0.72f + 0.18f * Noise(u, v, 32, 4) + 0.12f * Noise(u, v, 8, 5) - 0.06f;
}
float Plaster(float u, float v) { return 0.93f + 0.05f * Noise(u, v, 16, 8) + 0.02f * Noise(u, v, 64, 9); }
float Fabric(float u, float v) {
    const float weave = 0.5f + 0.25f * std::sin(u * kSize * 1.6f) + 0.25f * std::sin(v * kSize * 1.6f);
    return 0.88f + 0.08f * weave + 0.04f * Noise(u, v, 16, 11);
}
float Bark(float u, float v) {
    return 0.7f + 0.25f * Noise(u * 0.25f, v, 32, 12) + 0.05f * Noise(u, v, 8, 13);
}
float Dirt(float u, float v) { return 0.75f + 0.15f * Noise(u, v, 16, 14) + 0.1f * Noise(u, v, 64, 15); }

std::function<float(float, float)> Pattern(std::string_view kind) {
    if (kind == "planks") return Planks;
    if (kind == "tiles") return Tiles;
    if (kind == "grass") return Grass;
    if (kind == "plaster") return Plaster;
    if (kind == "fabric") return Fabric;
    if (kind == "bark") return Bark;
    if (kind == "dirt") return Dirt;
    // Makes an empty std::function, which the caller tests before use.
    return nullptr;
}

}  // namespace

std::optional<gfx::Image> MakeSurfacePattern(std::string_view kind) {
    const auto shade = Pattern(kind);
    if (!shade) return std::nullopt;
    gfx::Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres and clamps, so the rounded byte can't leave 0..255: 0.5
            // becomes 128.
            const float s = std::clamp(shade((x + 0.5f) / kSize, (y + 0.5f) / kSize), 0.0f, 1.0f);
            const auto byte = static_cast<uint8_t>(s * 255.0f + 0.5f);
            image.SetPixel(x, y, {byte, byte, byte, 255});
        }
    return image;
}

}  // namespace engine
