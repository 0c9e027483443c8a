// The pictures of the shooter's gallery and the jumper's field: backdrops, figures, the gun, effects, the
// hero's poses and the platforms. Units: 100 across; a picture's height in units is 100 × height / width.
// Figures carry a dark outline (the shape grown by about a unit under it) and a light-to-dark shading.
#include <array>

#include "Art.h"

namespace art {

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kOutline = Hex(0x1e1a24);
const Color kInk = Hex(0x2e2238);

// The shape with an outline `width` units wide under it, then filled with `paint`.
void Outlined(Raster& r, const Shape& shape, const Paint& paint, float width = 1.4f) {
    r.Fill(Offset(shape, width), kOutline);
    r.Fill(shape, paint);
}

// Top-lit shading from `light` at the shape's top to `dark` at its bottom.
Paint Lit(const Shape& shape, Color light, Color dark) {
    return Linear({0, shape.bounds.min.y}, light, {0, shape.bounds.max.y}, dark);
}

void Body(Raster& r, const Shape& shape, Color colour, float width = 1.4f) {
    Outlined(r, shape, Lit(shape, Shade(colour, 1.25f), Shade(colour, 0.72f)), width);
}

void Burst(Raster& r, glm::vec2 at, float outer, Color rim, Color core, int points) {
    r.Fill(Circle(at, outer * 1.1f), Color(rim.r, rim.g, rim.b, 0.35f), outer * 0.5f);
    r.Fill(Star(at, points, outer, outer * 0.45f), rim);
    r.Fill(Star(at, points, outer * 0.62f, outer * 0.3f, 180.0f / points), core);
    r.Fill(Circle(at, outer * 0.22f), kWhite);
}

}  // namespace

// The gallery at dusk, 2.4 : 1 (41.7 units down): a ruined house with three windows and a door, the
// places where the figures come up, over a yard of packed earth.
void DrawShooterRange(Raster& r) {
    const float tall = 41.67f;
    r.Fill(RoundedBox({50, tall / 2}, {50, tall / 2}, 0),
           Linear({50, 0}, Hex(0x3a4a78), {50, 24}, Hex(0xf2a46b)));
    r.Fill(Circle({82, 9}, 4), Hex(0xffe3a8, 0.5f), 4);
    r.Fill(Circle({82, 9}, 2.6f), Hex(0xfff1cf));
    for (float x : {4.0f, 14.0f, 88.0f, 96.0f}) r.Fill(RoundedBox({x, 17}, {4.5f, 9}, 0.6f), Hex(0x2b3050));
    const Shape wall =
        Polygon({{10, 31}, {10, 9}, {24, 5}, {30, 8}, {44, 4}, {58, 7}, {70, 3}, {90, 8}, {90, 31}});
    Outlined(r, wall, Lit(wall, Hex(0xc98e68), Hex(0x8a5a44)), 0.6f);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 12; ++col) {
            const float x = 12 + col * 6.6f + (row % 2) * 3.3f, y = 10 + row * 2.6f;
            r.Fill(Intersect(RoundedBox({x, y}, {2.9f, 1.0f}, 0.4f), wall),
                   Color(0.35f, 0.18f, 0.12f, 0.18f));
        }
    // Openings under the figures' places (x, y of their centres in units).
    for (auto [x, y] : {std::array{15.2f, 14.3f}, std::array{38.0f, 12.7f}, std::array{60.9f, 12.7f}}) {
        r.Fill(RoundedBox({x, y}, {6.2f, 7.8f}, 0.8f), Hex(0x3a2a28));
        r.Fill(RoundedBox({x, y}, {5.4f, 7.0f}, 0.6f),
               Linear({x, y - 7}, Hex(0x141018), {x, y + 7}, Hex(0x2a1f22)));
        r.Fill(RoundedBox({x, y + 7.6f}, {7.0f, 0.9f}, 0.4f), Hex(0x6b4a3a));
    }
    r.Fill(RoundedBox({88.0f, 17.0f}, {6.0f, 14.0f}, {3, 3, 0, 0}), Hex(0x3a2a28));
    r.Fill(RoundedBox({88.0f, 17.6f}, {5.2f, 13.4f}, {2.5f, 2.5f, 0, 0}), Hex(0x151017));
    r.Fill(RoundedBox({50, 36.5f}, {50, 5.4f}, 0),
           Linear({50, 31}, Hex(0x9b7a55), {50, tall}, Hex(0x5e4632)));
    for (float x : {6.0f, 27.0f, 47.0f, 71.0f, 93.0f})
        r.Fill(RoundedBox({x, 33}, {3.0f, 0.5f}, 0.5f), Color(0, 0, 0, 0.18f));
}

// A crate of planks, 2 : 1.
void DrawShooterCrate(Raster& r) {
    const Shape box = RoundedBox({50, 25}, {47, 22}, 2);
    Body(r, box, Hex(0xb07a44));
    for (float y : {14.0f, 25.0f, 36.0f}) r.Fill(Capsule({6, y}, {94, y}, 0.5f), Hex(0x6e4426, 0.7f));
    r.Fill(Capsule({8, 6}, {92, 44}, 2.2f), Hex(0x8a5a30));
    r.Fill(Capsule({8, 44}, {92, 6}, 2.2f), Hex(0x8a5a30));
    for (glm::vec2 nail : {glm::vec2(7, 6), glm::vec2(93, 6), glm::vec2(7, 44), glm::vec2(93, 44)})
        r.Fill(Circle(nail, 1.2f), Hex(0x444444));
}

// A row of sandbags, 2.7 : 1.
void DrawShooterSandbags(Raster& r) {
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4 - row; ++i) {
            const glm::vec2 at{14 + i * 24 + row * 12, 28 - row * 13};
            Body(r, RoundedBox(at, {12.5f, 7.5f}, 6), Hex(0xc9b27c), 1.1f);
            r.Fill(Capsule(at + glm::vec2(-7, -2), at + glm::vec2(7, -2), 0.5f), Color(1, 1, 1, 0.25f));
        }
}

// An enemy figure, 0.72 : 1 (139 units down): a soldier in a helmet with his rifle held across him.
void DrawShooterEnemy(Raster& r) {
    const Shape legs = Union(RoundedBox({38, 118}, {9, 20}, 3), RoundedBox({62, 118}, {9, 20}, 3));
    Body(r, legs, Hex(0x3d4a33));
    const Shape torso = RoundedBox({50, 80}, {27, 26}, {10, 10, 5, 5});
    Body(r, torso, Hex(0x5d6b44));
    r.Fill(RoundedBox({50, 82}, {19, 18}, 4), Hex(0x46522f, 0.9f));
    for (float x : {40.0f, 60.0f}) r.Fill(RoundedBox({x, 84}, {4.5f, 5}, 1.5f), Hex(0x333d24));
    const Shape head = Circle({50, 40}, 17);
    Body(r, head, Hex(0xe8b48a));
    const Shape helmet = Intersect(Circle({50, 38}, 21), RoundedBox({50, 28}, {24, 14}, 2));
    Body(r, Union(helmet, RoundedBox({50, 40}, {24, 2.6f}, 2)), Hex(0x56643c));
    r.Fill(RoundedBox({50, 47}, {13, 3.6f}, 2), Hex(0x1d1d26));
    r.Fill(Circle({44, 46.6f}, 1.5f), Hex(0xff4d4d));
    r.Fill(Circle({56, 46.6f}, 1.5f), Hex(0xff4d4d));
    r.Fill(Capsule({44, 56}, {56, 56}, 1.2f), Hex(0x7a3c2c));
    const Shape rifle = Union(RoundedBox({52, 90}, {34, 4}, 2), RoundedBox({26, 96}, {6, 8}, 2));
    Body(r, Rotated(rifle, {50, 90}, -18), Hex(0x3a3a42), 1.1f);
    r.Fill(Rotated(Circle({86, 90}, 3), {50, 90}, -18), Hex(0x111116));
    for (float x : {24.0f, 76.0f}) Body(r, Circle({x, 88}, 6.5f), Hex(0xe8b48a), 1.1f);
}

// The flash of a figure's shot, round.
void DrawShooterFlash(Raster& r) { Burst(r, {50, 50}, 44, Hex(0xffa21f), Hex(0xfff07a), 9); }

// The mark of a hit figure, round: a red burst with a white ring.
void DrawShooterHit(Raster& r) {
    Burst(r, {50, 50}, 40, Hex(0xff3b3b), Hex(0xffd0d0), 7);
    r.Fill(Ring({50, 50}, 30, 2.2f), Color(1, 1, 1, 0.85f));
}

// The player's gun from behind the right hand, 1.15 : 1 (87 units down), its muzzle toward the centre.
void DrawGun(Raster& r, bool firing) {
    const float kick = firing ? 3.0f : 0.0f;
    const glm::vec2 k{kick, kick};
    if (firing) Burst(r, glm::vec2(22, 20) + k, 18, Hex(0xffa21f), Hex(0xfff07a), 8);
    const Shape barrel = Rotated(RoundedBox(glm::vec2(44, 34) + k, {24, 5.5f}, 2), glm::vec2(44, 34) + k, 38);
    Body(r, barrel, Hex(0x4a4f5c));
    const Shape slide = Rotated(RoundedBox(glm::vec2(58, 48) + k, {22, 10}, 3), glm::vec2(58, 48) + k, 38);
    Body(r, slide, Hex(0x6a7080));
    r.Fill(Rotated(Capsule(glm::vec2(44, 46) + k, glm::vec2(70, 46) + k, 1.0f), glm::vec2(58, 48) + k, 38),
           Color(1, 1, 1, 0.35f));
    const Shape hand =
        Union(RoundedBox(glm::vec2(78, 72) + k, {20, 16}, 9), Circle(glm::vec2(66, 60) + k, 9));
    Body(r, hand, Hex(0xe8b48a));
    const Shape sleeve = RoundedBox(glm::vec2(96, 84) + k, {16, 14}, 6);
    Body(r, sleeve, Hex(0x3f5a7a));
}
void DrawShooterGun(Raster& r) { DrawGun(r, false); }
void DrawShooterGunFiring(Raster& r) { DrawGun(r, true); }

// A life, square.
void DrawShooterHeart(Raster& r) {
    const Shape heart =
        Union(Union(Circle({34, 38}, 19), Circle({66, 38}, 19)), Polygon({{16, 46}, {84, 46}, {50, 86}}));
    Body(r, heart, Hex(0xff4d5e), 3);
    r.Fill(Circle({30, 32}, 6), Color(1, 1, 1, 0.6f));
}

// The red of a shot taken, over the whole gallery, 2.4 : 1: clear in the middle, red toward the edges.
void DrawShooterHurt(Raster& r) {
    r.Fill(RoundedBox({50, 20.8f}, {50, 20.8f}, 0),
           Radial({50, 20.8f}, 60, Color(0.9f, 0.05f, 0.05f, 0.0f), Color(0.9f, 0.05f, 0.05f, 0.6f)));
}

// The jumper's sky, 2.4 : 1: sun, clouds and two rows of hills.
void DrawJumperSky(Raster& r) {
    const float tall = 41.67f;
    r.Fill(RoundedBox({50, tall / 2}, {50, tall / 2}, 0),
           Linear({50, 0}, Hex(0x5fb4f5), {50, tall}, Hex(0xd8f1ff)));
    r.Fill(Circle({16, 9}, 6), Hex(0xfff3b0, 0.5f), 5);
    r.Fill(Circle({16, 9}, 4), Hex(0xffe066));
    for (auto [x, y, s] :
         {std::array{40.0f, 8.0f, 2.4f}, std::array{70.0f, 13.0f, 1.8f}, std::array{90.0f, 6.0f, 2.0f}}) {
        const Shape puff =
            Union(Union(Circle({x, y}, s * 1.6f), Circle({x + s * 1.8f, y + s * 0.5f}, s * 1.2f)),
                  Union(Circle({x - s * 1.7f, y + s * 0.6f}, s * 1.1f),
                        RoundedBox({x, y + s}, {s * 2.6f, s * 0.8f}, s * 0.8f)));
        r.Fill(puff, Color(1, 1, 1, 0.92f));
    }
    r.Fill(Circle({20, 68}, 42), Hex(0x9ad88a));
    r.Fill(Circle({75, 72}, 46), Hex(0x8acb7a));
    r.Fill(Circle({50, 90}, 50), Hex(0x6fb866));
}

// The water below the platforms, 6 : 1 (16.7 units down): waves over a deep blue.
void DrawJumperWater(Raster& r) {
    r.Fill(RoundedBox({50, 10}, {50, 7}, 0), Linear({50, 3}, Hex(0x3aa0e8), {50, 16.7f}, Hex(0x1b4f9a)));
    for (int i = 0; i < 9; ++i) r.Fill(Circle({i * 12.5f, 4.2f}, 3.4f), Hex(0x3aa0e8));
    for (int i = 0; i < 9; ++i)
        r.Fill(Capsule({i * 12.5f - 2.5f, 3.2f}, {i * 12.5f + 2.5f, 3.2f}, 0.6f), Color(1, 1, 1, 0.75f));
}

// The hero, square: a red block with big eyes. Poses: standing (eyes open or blinking), rising (stretched,
// a smile) and falling (squashed, mouth open).
enum class Pose { Stand, Blink, Rise, Fall };
void DrawHero(Raster& r, Pose pose) {
    const glm::vec2 half = pose == Pose::Rise   ? glm::vec2(34, 44)
                           : pose == Pose::Fall ? glm::vec2(44, 36)
                                                : glm::vec2(40, 40);
    const glm::vec2 centre{50, 100 - 6 - half.y};
    r.Fill(RoundedBox({50, 96}, {half.x * 0.9f, 3}, 3), Color(0, 0, 0, 0.25f), 2);
    const Shape body = RoundedBox(centre, half, 14);
    Body(r, body, Hex(0xf0483e), 3);
    r.Fill(RoundedBox(centre + glm::vec2(0, half.y * 0.45f), {half.x * 0.7f, half.y * 0.35f}, 10),
           Color(1, 1, 1, 0.15f));
    const float eyeY = centre.y - half.y * 0.25f;
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec2 eye{50 + side * half.x * 0.42f, eyeY};
        if (pose == Pose::Blink) {
            r.Fill(Capsule(eye - glm::vec2(8, 0), eye + glm::vec2(8, 0), 2.4f), kInk);
            continue;
        }
        r.Fill(Circle(eye, 12), kWhite);
        r.Fill(Circle(eye + glm::vec2(3, pose == Pose::Fall ? 3.0f : -1.0f), 5.5f), kInk);
        r.Fill(Circle(eye + glm::vec2(5, -3), 1.8f), kWhite);
    }
    const glm::vec2 mouth{50 + 3, centre.y + half.y * 0.4f};
    if (pose == Pose::Fall)
        r.Fill(Circle(mouth, 6), kInk);
    else
        r.Fill(Capsule(mouth - glm::vec2(7, 0), mouth + glm::vec2(7, 0), pose == Pose::Rise ? 3.0f : 2.0f),
               kInk);
}
void DrawJumperHeroStand(Raster& r) { DrawHero(r, Pose::Stand); }
void DrawJumperHeroBlink(Raster& r) { DrawHero(r, Pose::Blink); }
void DrawJumperHeroRise(Raster& r) { DrawHero(r, Pose::Rise); }
void DrawJumperHeroFall(Raster& r) { DrawHero(r, Pose::Fall); }

// Platforms, each as wide as its picture and about a third as tall: grass on earth, a plank on posts,
// a stone block.
void DrawJumperGrass(Raster& r) {
    const float tall = 100.0f * 90 / 260;
    const Shape earth = RoundedBox({50, tall / 2 + 3}, {48.5f, tall / 2 - 4}, {4, 4, 10, 10});
    Body(r, earth, Hex(0xa8683c), 1.2f);
    for (auto [x, y] : {std::array{20.0f, 22.0f}, std::array{48.0f, 27.0f}, std::array{76.0f, 21.0f}})
        r.Fill(Circle({x, y}, 2.6f), Hex(0x7a4726));
    const Shape grass = RoundedBox({50, 6.5f}, {49, 5.5f}, 5);
    Body(r, grass, Hex(0x5fd35b), 1.2f);
    for (int i = 0; i < 8; ++i) r.Fill(Circle({8 + i * 12.0f, 11.5f}, 3.2f), Hex(0x49b845));
}

void DrawJumperPlank(Raster& r) {
    const float tall = 100.0f * 90 / 200;
    for (float x : {18.0f, 82.0f})
        Body(r, RoundedBox({x, tall / 2 + 8}, {5, tall / 2 - 8}, 2), Hex(0x8a5a34), 1.4f);
    const Shape plank = RoundedBox({50, 9}, {48, 8}, 3);
    Body(r, plank, Hex(0xd49a5a), 1.6f);
    r.Fill(Capsule({6, 9}, {94, 9}, 0.6f), Hex(0x9a6634, 0.7f));
    for (float x : {10.0f, 90.0f}) r.Fill(Circle({x, 9}, 1.8f), Hex(0x555555));
}

void DrawJumperStone(Raster& r) {
    const float tall = 100.0f * 90 / 140;
    const Shape stone = RoundedBox({50, tall / 2}, {47, tall / 2 - 3}, 9);
    Body(r, stone, Hex(0x9aa3b5), 2.0f);
    r.Fill(Capsule({20, 28}, {46, 36}, 1.2f), Hex(0x6c7487));
    r.Fill(Capsule({58, 20}, {80, 44}, 1.2f), Hex(0x6c7487));
    r.Fill(RoundedBox({50, 9}, {40, 4}, 4), Color(1, 1, 1, 0.3f));
}

}  // namespace art
