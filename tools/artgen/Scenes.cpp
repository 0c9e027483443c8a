// The wide pictures: the desktop wallpaper (1920 x 1080) and the five game covers (480 x 270), by game
// number. Units: 100 across, 56.25 down.
#include <cmath>

#include "Art.h"

namespace art {

namespace {

// Both sizes share one shape: 100 x 1080 / 1920 and 100 x 270 / 480 each give 56.25, so the same
// coordinates work for the wallpaper and the covers.
constexpr float kTall = 56.25f;
const Color kWhite{1, 1, 1, 1};

// The second argument is half the size, so centre (50, 28.125) with the same half size covers x 0
// to 100 and y 0 to 56.25.
Shape Whole() { return RoundedBox({50, kTall / 2}, {50, kTall / 2}, 0); }

// A vertical gradient through three colours: `top` at y0, `middle` at y1, `bottom` at y2.
Paint ThreeStops(float y0, Color top, float y1, Color middle, float y2, Color bottom) {
    // The lambda outlives this call, so it must capture the stops and colours by value; references
    // would dangle.
    return [=](glm::vec2 p) {
        // The stops must satisfy y0 < y1 < y2, since both differences are divisors. With the
        // wallpaper's 0, 30 and 48, y = 15 is halfway from top to middle and y = 39 halfway from
        // middle to bottom; the clamps hold the end colours beyond the stops.
        if (p.y <= y1) return Mix(top, middle, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f));
        return Mix(middle, bottom, std::clamp((p.y - y1) / (y2 - y1), 0.0f, 1.0f));
    };
}

void Cloud(Raster& r, glm::vec2 at, float size, float alpha = 0.92f) {
    const Shape puff = Union(Union(Circle(at, size), Circle(at + glm::vec2(size * 1.1f, size * 0.3f), size * 0.8f)),
                             Union(Circle(at - glm::vec2(size * 1.0f, -size * 0.35f), size * 0.7f),
                                   RoundedBox(at + glm::vec2(0, size * 0.55f), {size * 1.45f, size * 0.45f}, size * 0.45f)));
    r.Fill(puff, Color(1, 1, 1, alpha));
}

// `foot` is the bottom of the trunk, and y grows downwards, so parts above it subtract. The
// crown's top is 1.87 sizes up: about 6 units for size 3.2.
void Tree(Raster& r, glm::vec2 foot, float size) {
    r.Fill(RoundedBox(foot - glm::vec2(0, size * 0.5f), {size * 0.12f, size * 0.5f}, size * 0.05f), Hex(0x8a5a3c));
    r.Fill(Circle(foot - glm::vec2(0, size * 1.25f), size * 0.62f), Hex(0x4fae62));
    r.Fill(Circle(foot - glm::vec2(size * 0.2f, size * 1.42f), size * 0.3f), Hex(0x6fcf7c));
}

// P turns house units, with the origin at the middle of the ground line, into picture units. It
// scales positions only, so each radius and half size needs its own factor s.
void House(Raster& r, glm::vec2 foot, float s) {
    auto P = [&](float x, float y) { return foot + glm::vec2(x, y) * s; };
    // The chimney goes first so that the roof, filled later, hides its lower end.
    r.Fill(RoundedBox(P(3.2f, -9.5f), {0.9f * s, 2.2f * s}, 0.2f * s), Hex(0xa8544a));
    // From the first puff to the third, the smoke climbs from -12.5 to -16.1, grows from radius
    // 0.8 to 1.5 and fades from alpha 0.7 to 0.4.
    for (int i = 0; i < 3; ++i) r.Fill(Circle(P(3.4f + i * 0.9f, -12.5f - i * 1.8f), (0.8f + i * 0.35f) * s), Color(1, 1, 1, 0.7f - i * 0.15f));
    r.Fill(RoundedBox(P(0, -3.5f), {5.5f * s, 3.5f * s}, 0.3f * s), Hex(0xfff1dc));
    // The eaves at -6.6 lie just below the wall's top at -7, so no gap shows, and they overhang
    // the wall by 1.5 on each side.
    r.Fill(Polygon({P(-7, -6.6f), P(0, -12), P(7, -6.6f)}), Hex(0xd9605a));
    r.Fill(RoundedBox(P(-2.6f, -3.8f), {1.5f * s, 1.3f * s}, 0.3f * s), Hex(0xffd36b));
    r.Fill(RoundedBox(P(2.4f, -2.2f), {1.3f * s, 2.2f * s}, 0.5f * s), Hex(0x9a6a4c));
    r.Fill(Circle(P(-2.6f, -3.8f), 3.0f * s), Color(1.0f, 0.85f, 0.4f, 0.18f), 2.0f * s);
}

void Coin(Raster& r, glm::vec2 at, float radius) {
    r.Fill(Circle(at, radius), Hex(0xffc933));
    r.Fill(Circle(at, radius * 0.55f), Hex(0xffe58a));
}

// The car points up the picture and measures 5.2 s by 9.2 s around `at`. Its shadow is shifted
// down and right and must be filled before the body.
void TopCar(Raster& r, glm::vec2 at, float s, Color body) {
    r.Fill(RoundedBox(at + glm::vec2(0.4f, 0.6f) * s, {2.6f * s, 4.6f * s}, 1.4f * s), Hex(0x000000, 0.3f), s);
    r.Fill(RoundedBox(at, {2.6f * s, 4.6f * s}, 1.4f * s), body);
    r.Fill(RoundedBox(at + glm::vec2(0, -1.6f) * s, {2.0f * s, 1.1f * s}, 0.6f * s), Hex(0xbfe6ff));
    r.Fill(RoundedBox(at + glm::vec2(0, 2.2f) * s, {2.0f * s, 0.9f * s}, 0.5f * s), Hex(0x9cc9e8));
}

}  // namespace

// Painted from back to front, as later fills cover earlier ones: sky, sun, clouds, hills, then
// what stands on them.
void DrawWallpaper(Raster& r) {
    r.Fill(Whole(), ThreeStops(0, Hex(0x86bdf7), 30, Hex(0xffd3df), 48, Hex(0xffe8c4)));
    r.Fill(Circle({74, 17}, 9), Hex(0xfff0b8, 0.35f), 8);
    r.Fill(Circle({74, 17}, 5.2f), Hex(0xfff4cf));
    Cloud(r, {58, 10}, 2.6f);
    Cloud(r, {88, 27}, 2.0f, 0.85f);
    Cloud(r, {40, 22}, 1.7f, 0.8f);
    Cloud(r, {20, 8}, 2.2f, 0.75f);
    // The hills are the caps of huge circles centred below the picture; their tops are at y = 92 -
    // 52 = 40, then 41 and 48. Moving one means checking the feet below: at x = 80 the second
    // hill's edge is at about 41.3, and the house stands at 42.2.
    r.Fill(Circle({20, 92}, 52), Hex(0xb9dfa8));
    r.Fill(Circle({86, 96}, 55), Hex(0xa3d68f));
    r.Fill(Circle({56, 118}, 70), Hex(0x86c877));
    House(r, {80, 42.2f}, 1.0f);
    Tree(r, {66, 45}, 3.2f);
    Tree(r, {93, 43.5f}, 2.6f);
    Tree(r, {30, 47}, 2.2f);
    for (auto [x, y] : {std::array{50.0f, 50.0f}, std::array{58.0f, 52.0f}, std::array{71.0f, 50.5f}, std::array{38.0f, 52.5f}})
        r.Fill(Star({x, y}, 5, 0.55f, 0.25f), Hex(0xfff7fb));
}

void DrawCoverLaneBattle(Raster& r) {
    r.Fill(Whole(), Linear({0, 0}, Hex(0x6fcf8a), {0, kTall}, Hex(0x2f8f66)));
    const Color path = Hex(0xf1dfae);
    // Three routes join the two bases: this diagonal, and one around each of the other two
    // corners. All share one opaque colour, so their crossings show no seam.
    r.Fill(Capsule({12, 46}, {88, 10}, 2.6f), path);
    r.Fill(Capsule({12, 46}, {12, 10}, 2.6f), path);
    r.Fill(Capsule({12, 10}, {88, 10}, 2.6f), path);
    r.Fill(Capsule({12, 46}, {88, 46}, 2.6f), path);
    r.Fill(Capsule({88, 46}, {88, 10}, 2.6f), path);
    for (auto [x, y] : {std::array{30.0f, 22.0f}, std::array{70.0f, 36.0f}, std::array{52.0f, 50.0f}, std::array{48.0f, 4.0f}})
        r.Fill(Circle({x, y}, 2.4f), Hex(0x2f7a4e));
    // The bases come after the paths to cover the junctions at (12, 46) and (88, 10).
    for (auto [x, y, c] : {std::tuple{12.0f, 46.0f, 0x4a8cff}, std::tuple{88.0f, 10.0f, 0xff5a5a}}) {
        r.Fill(Circle({x, y}, 6.5f), Hex(0x000000, 0.25f), 2);
        r.Fill(Circle({x, y}, 5.5f), Hex(static_cast<uint32_t>(c)));
        r.Fill(Star({x, y}, 4, 3.2f, 1.2f), kWhite);
    }
    MotifCrossedSwords(r, {33, 10}, 34);
}

void DrawCoverPlatformJumper(Raster& r) {
    r.Fill(Whole(), Linear({0, 0}, Hex(0x7fd0ff), {0, kTall}, Hex(0xd9f3ff)));
    Cloud(r, {18, 10}, 3.0f);
    Cloud(r, {80, 8}, 2.4f);
    // w is half the width, so the first platform spans x -2 to 22 and runs off the left edge. The
    // soil starts at y - 1 and the grass, filled second, covers its top down to y + 2.
    for (auto [x, y, w] : {std::array{10.0f, 48.0f, 12.0f}, std::array{84.0f, 40.0f, 10.0f}, std::array{62.0f, 50.0f, 8.0f}}) {
        r.Fill(RoundedBox({x, y + 3}, {w, 4}, 2), Hex(0x9a5b34));
        r.Fill(RoundedBox({x, y}, {w, 2}, 2), Hex(0x5fd35b));
    }
    // The coins rise to the right: y is 28, 25.6 and 23.2.
    for (float x : {58.0f, 66.0f, 74.0f}) Coin(r, {x, 28 - (x - 58) * 0.3f}, 2.0f);
    MotifJumper(r, {18, 4}, 48);
}

void DrawCoverShooter(Raster& r) {
    r.Fill(Whole(), Linear({0, 0}, Hex(0xf6a45c), {0, kTall}, Hex(0x5b3a2a)));
    r.Fill(Circle({80, 14}, 6), Hex(0xffe0a0, 0.8f), 4);
    r.Fill(RoundedBox({50, 48}, {50, 9}, 0), Hex(0x3a2a24));
    // The enemy rises from behind a crate.
    r.Fill(Circle({46, 22}, 4.5f), Hex(0x1f1a1e));
    // The body reaches down to y = 40 while the crates start at 35, so the middle crate, filled
    // later, hides its lower part.
    r.Fill(RoundedBox({46, 33}, {7, 7}, 3), Hex(0x1f1a1e));
    for (float x : {22.0f, 46.0f, 74.0f}) {
        const Shape crate = RoundedBox({x, 42}, {9, 7}, 1);
        r.Fill(crate, Hex(0xb9854f));
        // Each plank runs from corner to corner; the intersection trims the round ends that would
        // stick out of the crate.
        r.Fill(Intersect(crate, Capsule({x - 9, 35}, {x + 9, 49}, 0.8f)), Hex(0x8a5e34));
        r.Fill(Intersect(crate, Capsule({x + 9, 35}, {x - 9, 49}, 0.8f)), Hex(0x8a5e34));
        // What remains is a frame 1.2 wide on all sides (9 - 7.8 and 7 - 5.8), filled last to
        // cover the plank ends.
        r.Fill(Subtract(crate, RoundedBox({x, 42}, {7.8f, 5.8f}, 0.6f)), Hex(0x8a5e34));
    }
    MotifCrosshair(r, {32, 10}, 28, Hex(0xff4d4d));
}

void DrawCoverCarRace(Raster& r) {
    r.Fill(Whole(), Hex(0x6fbf5a));
    for (float y = 2; y < kTall; y += 9) {
        r.Fill(Circle({8, y}, 2.2f), Hex(0x4f9a45));
        r.Fill(Circle({92, y + 4}, 2.2f), Hex(0x4f9a45));
    }
    // The road spans x 20 to 80, and the dashed lines at 40 and 60 split it into three lanes of
    // 20. The cars sit on the lane centres 30, 50 and 70.
    r.Fill(RoundedBox({50, kTall / 2}, {30, kTall}, 0), Hex(0x4a4650));
    r.Fill(RoundedBox({20.5f, kTall / 2}, {0.8f, kTall}, 0), kWhite);
    r.Fill(RoundedBox({79.5f, kTall / 2}, {0.8f, kTall}, 0), kWhite);
    for (float x : {40.0f, 60.0f})
        for (float y = 3; y < kTall; y += 10) r.Fill(RoundedBox({x, y}, {0.6f, 2.5f}, 0.5f), Hex(0xf2f2f2));
    TopCar(r, {50, 42}, 1.6f, Hex(0xff4d4d));
    TopCar(r, {30, 14}, 1.6f, Hex(0x4a8cff));
    TopCar(r, {70, 24}, 1.6f, Hex(0xffc933));
    // Speed streaks just behind the red car, whose rear is at 42 + 4.6 x 1.6 = 49.4.
    for (float x : {46.0f, 54.0f}) r.Fill(Capsule({x, 51}, {x, 56}, 0.6f), Color(1, 1, 1, 0.6f));
}

void DrawCoverScoreOnly(Raster& r) {
    r.Fill(Whole(), Linear({0, 0}, Hex(0x1c1540), {0, kTall}, Hex(0x4b3a8c)));
    // Star 3, for example, lands at x = 113.1 - 100 = 13.1 and y = 39.9 - 34 = 5.9. The second
    // modulus keeps the stars in the upper sky.
    for (int i = 0; i < 40; ++i) {
        // A fixed scatter: the same stars on every run.
        const float x = std::fmod(i * 37.7f, 100.0f), y = std::fmod(i * 13.3f, 34.0f);
        r.Fill(Circle({x, y}, 0.25f + (i % 3) * 0.15f), Hex(0xfff6d0, 0.9f));
    }
    // The far ridge is filled before the darker near one and hides any star behind its peaks. Both
    // outlines close along the bottom edge at 56.25.
    r.Fill(Polygon({{0, 56.25f}, {0, 40}, {14, 30}, {28, 42}, {42, 28}, {60, 44}, {76, 32}, {100, 46}, {100, 56.25f}}), Hex(0x2a1f55));
    r.Fill(Polygon({{0, 56.25f}, {0, 48}, {20, 42}, {40, 50}, {64, 40}, {84, 48}, {100, 44}, {100, 56.25f}}), Hex(0x17112e));
    MotifLantern(r, {35, 6}, 30);
    for (auto [x, y] : {std::array{28.0f, 16.0f}, std::array{70.0f, 12.0f}, std::array{66.0f, 30.0f}})
        r.Fill(Star({x, y}, 4, 2.2f, 0.6f), Hex(0xfff2b0));
}

}  // namespace art
