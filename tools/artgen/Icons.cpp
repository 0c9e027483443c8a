// The app icons: a rounded tile in the app's colour with a motif in front. Units: 100 across.
#include "Art.h"

namespace art {

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kInk = Hex(0x2e2238);

// Spans 8 to 92 both ways. Kept as one function so that anything clipped to the tile follows
// exactly the same outline.
Shape TileShape() { return RoundedBox({50, 50}, {42, 42}, 21); }

// Paints shadow, body and gloss in that order. Each fill lands on top of the earlier ones, so an
// icon calls this before drawing its motif.
void Tile(Raster& r, uint32_t top, uint32_t bottom) {
    const Shape tile = TileShape();
    // The shadow sits 3.5 units low and reaches y 94.5 before softening, so it shows beneath the
    // tile's bottom edge at 92.
    r.Fill(RoundedBox({50, 53.5f}, {41, 41}, 21), Hex(0x000000, 0.30f), 4.5f);
    r.Fill(tile, Linear({50, 8}, Hex(top), {50, 92}, Hex(bottom)));
    // The big circle's lowest point is y -62 + 100 = 38, which gives the gloss a gently curved
    // lower edge. Intersecting with the tile keeps it inside the rounded corners.
    r.Fill(Intersect(tile, Circle({50, -62}, 100)), Color(1, 1, 1, 0.12f));
}

// A square's unit frame: (0, 0) to (size, size) placed at `at`.
glm::vec2 In(glm::vec2 at, float size, glm::vec2 unit) { return at + unit * (size / 100.0f); }
// Lengths need the same scaling as points, or strokes would keep their thickness when a motif
// shrinks. At size 84 a radius of 5 becomes 4.2.
float Len(float size, float units) { return units * size / 100.0f; }

}  // namespace

void MotifCrossedSwords(Raster& r, glm::vec2 at, float size) {
    auto P = [&](float x, float y) { return In(at, size, {x, y}); };
    auto L = [&](float u) { return Len(size, u); };
    // Each pass draws a complete sword, so the second lies wholly over the first where they cross.
    for (float turn : {45.0f, -45.0f}) {
        // All parts turn about the motif's centre. At 45 degrees the blade's tip moves from (50,
        // 10) to about (78, 22).
        const glm::vec2 pivot = P(50, 50);
        // Drawn upright, then turned: blade from the top, guard, grip and pommel below.
        const Shape blade = Polygon({P(50, 10), P(56, 20), P(56, 60), P(44, 60), P(44, 20)});
        // The blade grown by 1.5 units and softened leaves a dark rim, which separates the two
        // blades at the crossing.
        r.Fill(Rotated(Offset(blade, L(1.5f)), pivot, turn), Hex(0x1d3b36, 0.35f), L(2));
        r.Fill(Rotated(blade, pivot, turn), Linear(P(44, 0), Hex(0xffffff), P(56, 0), Hex(0xc9d6e3)));
        r.Fill(Rotated(Capsule(P(50, 16), P(50, 58), L(0.8f)), pivot, turn), Hex(0x9fb2c6));
        r.Fill(Rotated(Capsule(P(36, 62), P(64, 62), L(4)), pivot, turn), Hex(0xf6c343));
        r.Fill(Rotated(Capsule(P(50, 64), P(50, 78), L(3.4f)), pivot, turn), Hex(0x7a4a2a));
        r.Fill(Rotated(Circle(P(50, 82), L(5)), pivot, turn), Hex(0xf6c343));
    }
}

void MotifJumper(Raster& r, glm::vec2 at, float size) {
    auto P = [&](float x, float y) { return In(at, size, {x, y}); };
    auto L = [&](float u) { return Len(size, u); };
    // Two grassy platforms and the hero, a red block with big eyes, in mid-jump.
    for (auto [x, y, w] : {std::array{28.0f, 74.0f, 20.0f}, std::array{72.0f, 60.0f, 16.0f}}) {
        // Earth first, then grass over its upper part: for the platform at y 74 the earth covers
        // 72 to 86 and the grass 70 to 78.
        r.Fill(RoundedBox(P(x, y + 5), {L(w), L(7)}, L(4)), Hex(0x9a5b34));
        r.Fill(RoundedBox(P(x, y), {L(w), L(4)}, L(4)), Hex(0x5fd35b));
    }
    r.Fill(Circle(P(72, 42), L(4.5f)), Hex(0xffd23f));
    r.Fill(Circle(P(72, 42), L(2.2f)), Hex(0xffe98a));
    const Shape body = RoundedBox(P(42, 40), {L(14), L(14)}, L(5));
    r.Fill(Offset(body, L(1)), Hex(0x000000, 0.25f), L(3));
    // The gradient's ends match the body's top and bottom edges, so moving or resizing the body
    // means changing them too.
    r.Fill(body, Linear(P(42, 26), Hex(0xff6b5b), P(42, 54), Hex(0xd9363e)));
    r.Fill(Circle(P(36, 37), L(4.2f)), kWhite);
    r.Fill(Circle(P(48, 37), L(4.2f)), kWhite);
    // The pupils sit 1.5 units right of and 1 below the eye centres, so the hero looks ahead, away
    // from the streaks on the left.
    r.Fill(Circle(P(37.5f, 38), L(2)), kInk);
    r.Fill(Circle(P(49.5f, 38), L(2)), kInk);
    r.Fill(Capsule(P(39, 47), P(45, 47), L(1.3f)), kInk);
    r.Fill(Capsule(P(14, 30), P(22, 30), L(1.4f)), Color(1, 1, 1, 0.8f));
    r.Fill(Capsule(P(12, 40), P(22, 40), L(1.4f)), Color(1, 1, 1, 0.6f));
}

void MotifCrosshair(Raster& r, glm::vec2 at, float size, Color color) {
    auto P = [&](float x, float y) { return In(at, size, {x, y}); };
    auto L = [&](float u) { return Len(size, u); };
    r.Fill(Circle(P(50, 50), L(30)), Color(1, 1, 1, 0.16f));
    // The radius runs to the middle of the stroke, so this ring covers 26.8 to 33.2 units from the
    // centre.
    r.Fill(Ring(P(50, 50), L(30), L(3.2f)), color);
    r.Fill(Ring(P(50, 50), L(15), L(2.2f)), color);
    // Each tick ends at 30 units' distance from the frame's centre line or edge as listed, meeting
    // the outer ring's stroke so that no gap shows.
    for (auto [a, b] : {std::array{glm::vec2(50, 8), glm::vec2(50, 30)}, std::array{glm::vec2(50, 70), glm::vec2(50, 92)},
                        std::array{glm::vec2(8, 50), glm::vec2(30, 50)}, std::array{glm::vec2(70, 50), glm::vec2(92, 50)}})
        r.Fill(Capsule(P(a.x, a.y), P(b.x, b.y), L(2.6f)), color);
    // The centre dot stays red whatever colour is passed in.
    r.Fill(Circle(P(50, 50), L(4.2f)), Hex(0xff4d4d));
}

void MotifRaceCar(Raster& r, glm::vec2 at, float size, Color body) {
    auto P = [&](float x, float y) { return In(at, size, {x, y}); };
    auto L = [&](float u) { return Len(size, u); };
    for (float y : {40.0f, 50.0f, 60.0f}) r.Fill(Capsule(P(4, y), P(18, y), L(1.6f)), Color(1, 1, 1, 0.7f));
    // Joining body and cabin into one shape gives them a single shadow and gradient. The cabin's
    // base at y 49 lies one unit inside the body's top at 48, which hides the seam.
    const Shape shell = Union(RoundedBox(P(55, 58), {L(34), L(10)}, L(7)),
                              Polygon({P(36, 49), P(46, 36), P(66, 36), P(78, 49)}));
    r.Fill(Offset(shell, L(1)), Hex(0x000000, 0.28f), L(3));
    // Both ends share x, so the colour varies only with height, from a quarter of the way to white
    // at the roof down to 80% brightness at the base.
    r.Fill(shell, Linear(P(0, 36), Shade(body, 1.25f), P(0, 68), Shade(body, 0.8f)));
    r.Fill(Polygon({P(44, 48), P(50, 40), P(57, 40), P(57, 48)}), Hex(0xbfe6ff));
    r.Fill(Polygon({P(60, 48), P(60, 40), P(65, 40), P(72, 48)}), Hex(0xbfe6ff));
    r.Fill(Capsule(P(26, 57), P(84, 57), L(1.4f)), Color(1, 1, 1, 0.85f));
    // The wheel centres lie on the shell's lower edge at y 68, so half of each wheel hangs below;
    // they are drawn last to cover the body.
    for (float x : {36.0f, 74.0f}) {
        r.Fill(Circle(P(x, 68), L(9)), Hex(0x2b2b33));
        r.Fill(Circle(P(x, 68), L(4)), Hex(0xd0d4dc));
    }
}

void MotifLantern(Raster& r, glm::vec2 at, float size) {
    auto P = [&](float x, float y) { return In(at, size, {x, y}); };
    auto L = [&](float u) { return Len(size, u); };
    // The glow reaches zero alpha exactly at the circle's radius, so the disc has no visible rim.
    r.Fill(Circle(P(50, 56), L(38)), Radial(P(50, 56), L(38), Hex(0xffd86b, 0.55f), Hex(0xffd86b, 0.0f)));
    r.Fill(Ring(P(50, 18), L(6), L(1.8f)), Hex(0xe8b64a));
    r.Fill(RoundedBox(P(50, 28), {L(15), L(4)}, L(2)), Hex(0xb07b2c));
    const Shape glass = RoundedBox(P(50, 55), {L(17), L(23)}, L(9));
    r.Fill(glass, Radial(P(50, 58), L(26), Hex(0xfff6c4), Hex(0xffb43b)));
    // Cutting the glass out of its own enlarged outline leaves a frame 2 units wide around it,
    // without tinting the glass.
    r.Fill(Subtract(Offset(glass, L(2)), glass), Hex(0xb07b2c));
    r.Fill(Capsule(P(50, 34), P(50, 76), L(1.4f)), Hex(0xb07b2c, 0.8f));
    r.Fill(RoundedBox(P(50, 81), {L(15), L(4)}, L(2)), Hex(0xb07b2c));
    // Drawn after the upright bar so that the light covers the bar's middle.
    r.Fill(Circle(P(50, 58), L(5)), Hex(0xffffff, 0.9f));
}

void DrawIconLota(Raster& r) {
    Tile(r, 0x49c2a6, 0x1f7a6a);
    // Three lanes across the field, then the swords.
    for (float y : {30.0f, 50.0f, 70.0f}) r.Fill(Capsule({16, y + 12}, {84, y - 12}, 2.2f), Color(1, 1, 1, 0.16f));
    // A frame of 84 placed at 8 matches the tile's span of 8 to 92, putting the crossing at the
    // tile's centre.
    MotifCrossedSwords(r, {8, 8}, 84);
}

void DrawIconRiraz(Raster& r) {
    Tile(r, 0x9b7bff, 0x5a3ac9);
    // The handle goes first: it reaches down to y 47.6 and the bag, starting at y 35, hides its
    // lower part.
    r.Fill(Ring({50, 33}, 12, 2.6f), kWhite);
    const Shape bag = RoundedBox({50, 57}, {25, 22}, 6);
    r.Fill(Offset(bag, 1), Hex(0x2a1460, 0.35f), 3);
    r.Fill(bag, Linear({50, 35}, Hex(0xffffff), {50, 79}, Hex(0xe7defa)));
    // A game pad on the bag.
    const Shape pad = Union(RoundedBox({50, 58}, {15, 7}, 6), Union(Circle({38, 63}, 6), Circle({62, 63}, 6)));
    r.Fill(pad, Hex(0x6b48e0));
    r.Fill(RoundedBox({39, 58}, {4.5f, 1.4f}, 1), kWhite);
    r.Fill(RoundedBox({39, 58}, {1.4f, 4.5f}, 1), kWhite);
    r.Fill(Circle({60, 56}, 2), Hex(0xffd23f));
    r.Fill(Circle({64.5f, 60}, 2), Hex(0xff7aa8));
}

void DrawIconLr(Raster& r) {
    Tile(r, 0x3f7fd6, 0x173f7c);
    // A clapperboard with a play sign.
    const Shape board = RoundedBox({50, 60}, {28, 20}, 5);
    r.Fill(Offset(board, 1), Hex(0x0a1a33, 0.35f), 3);
    r.Fill(board, Hex(0xf4f7ff));
    // The turn is about the bar's lower left, near the hinge. A negative angle lifts the far end,
    // by about 55 * sin(12°) = 11.4 units.
    const Shape bar = Rotated(RoundedBox({50, 33}, {28, 6}, 3), {23, 39}, -12);
    // Points with equal x + y share a colour, which makes diagonal stripes 6 units wide. At (50,
    // 33) the sum is 283, the remainder 7, so the stripe is white. Adding 200 keeps the sum
    // positive, since fmod keeps the sign of its first argument.
    const Paint stripes = [](glm::vec2 p) {
        return std::fmod(p.x + p.y + 200.0f, 12.0f) < 6.0f ? Hex(0x1c2440) : Hex(0xffffff);
    };
    r.Fill(bar, stripes);
    r.Fill(RoundedBox({50, 44}, {28, 3}, 1.5f), Hex(0x1c2440));
    r.Fill(Polygon({{44, 52}, {60, 61}, {44, 70}}), Hex(0x3f7fd6));
}

void DrawIconZodadivo(Raster& r) {
    Tile(r, 0xff8fb1, 0xe0467a);
    // An old television playing a video: rabbit-ear antennae, a screen with the play sign, a dial.
    r.Fill(Capsule({50, 31}, {38, 17}, 1.8f), kWhite);
    r.Fill(Capsule({50, 31}, {64, 19}, 1.8f), kWhite);
    r.Fill(Circle({38, 17}, 3), kWhite);
    r.Fill(Circle({64, 19}, 3), kWhite);
    const Shape set = RoundedBox({50, 56}, {31, 22}, 7);
    r.Fill(Offset(set, 1), Hex(0x5a0d2a, 0.35f), 3);
    r.Fill(set, kWhite);
    // The screen ends at x 64, leaving the strip up to the set's edge at 81 for the two dials.
    r.Fill(RoundedBox({44, 56}, {20, 16}, 5), Linear({44, 40}, Hex(0x7ad7ff), {44, 72}, Hex(0x3a9be0)));
    r.Fill(Polygon({{39, 48}, {52, 56}, {39, 64}}), kWhite);
    r.Fill(Circle({73, 48}, 3.6f), Hex(0xf0598a));
    r.Fill(Circle({73, 60}, 2.4f), Hex(0xffb3c8));
    r.Fill(Capsule({34, 80}, {38, 80}, 2.2f), kWhite);
    r.Fill(Capsule({62, 80}, {66, 80}, 2.2f), kWhite);
}

void DrawIconVarUdu(Raster& r) {
    Tile(r, 0xffb54d, 0xe0701a);
    // A parcel with a heart on its tape.
    const Shape box = RoundedBox({50, 58}, {26, 21}, 3);
    r.Fill(Offset(box, 1), Hex(0x5a2a00, 0.35f), 3);
    r.Fill(box, Linear({50, 37}, Hex(0xf3cf97), {50, 79}, Hex(0xd69a55)));
    // The flap's lower edge runs from 24 to 76 at y 37, exactly the top of the box, so the two
    // must move together.
    r.Fill(Polygon({{24, 37}, {76, 37}, {70, 26}, {30, 26}}), Hex(0xf8ddb0));
    r.Fill(RoundedBox({50, 52}, {5, 27}, 0), Hex(0xfff3dc, 0.9f));
    // One union of two lobes and a point, filled once, so no inner edges show.
    const Shape heart = Union(Union(Circle({46.5f, 55}, 4.2f), Circle({53.5f, 55}, 4.2f)),
                              Polygon({{42.6f, 57}, {57.4f, 57}, {50, 65}}));
    r.Fill(heart, Hex(0xff5a7a));
}

void DrawIconSettings(Raster& r) {
    Tile(r, 0x8a96aa, 0x4a5568);
    Shape gear = Circle({50, 50}, 21);
    // Each tooth spans y 16 to 32 before turning and overlaps the disc, whose top is at 29, so it
    // joins without a gap. Every pass wraps the earlier gear in another distance function, which
    // makes each sample costlier.
    for (int i = 0; i < 8; ++i) gear = Union(std::move(gear), Rotated(RoundedBox({50, 24}, {6, 8}, 2.5f), {50, 50}, i * 45.0f));
    gear = Subtract(std::move(gear), Circle({50, 50}, 9));
    r.Fill(Offset(gear, 1), Hex(0x1a2030, 0.35f), 3);
    r.Fill(gear, Linear({50, 16}, Hex(0xffffff), {50, 84}, Hex(0xdfe5ef)));
    r.Fill(Ring({50, 50}, 14, 1.2f), Hex(0xb4bfd0));
}

void DrawIconLairo(Raster& r) {
    Tile(r, 0x7fd0ff, 0x3a8fe0);
    // The puffs are joined before filling; separate translucent fills would show brighter patches
    // where they overlap.
    r.Fill(Union(Circle({70, 26}, 7), Union(Circle({78, 28}, 5.5f), Circle({63, 29}, 5))), Color(1, 1, 1, 0.85f));
    MotifJumper(r, {8, 10}, 84);
}

void DrawIconClgo(Raster& r) {
    Tile(r, 0x7d8c55, 0x39442a);
    // Sandbags along the bottom, the crosshair in front.
    for (float x : {26.0f, 42.0f, 58.0f, 74.0f}) r.Fill(RoundedBox({x, 80}, {8, 5}, 4), Hex(0xc9b27c, 0.75f));
    // The lower tick reaches about y 80, over the sandbags at 75 to 85, so the crosshair comes
    // last.
    MotifCrosshair(r, {12, 10}, 76, kWhite);
}

void DrawIconLantacy(Raster& r) {
    Tile(r, 0x5b4bb0, 0x22184f);
    // The third number sets both radii of a four-pointed star: 3.5 gives points at 7 units and
    // notches at 2.1.
    for (auto [x, y, s] : {std::array{24.0f, 24.0f, 3.5f}, std::array{78.0f, 30.0f, 2.8f}, std::array{72.0f, 76.0f, 2.2f},
                           std::array{26.0f, 70.0f, 2.0f}})
        r.Fill(Star({x, y}, 4, s * 2, s * 0.6f), Hex(0xfff2b0));
    MotifLantern(r, {14, 10}, 72);
}

void DrawIconRace(Raster& r) {
    Tile(r, 0xff7a5c, 0xc42b2b);
    // The road is as wide as the tile, so without the clip its lower corners would stick out past
    // the rounded ones by almost 9 units.
    r.Fill(Intersect(RoundedBox({50, 82}, {42, 6}, 0), TileShape()), Hex(0x3b3440, 0.55f));
    for (float x : {22.0f, 44.0f, 66.0f}) r.Fill(RoundedBox({x, 82}, {6, 1.2f}, 1), Hex(0xffffff, 0.8f));
    // At this position and size the wheels reach down to about y 84, within the road's 76 to 88.
    MotifRaceCar(r, {6, 16}, 88, Hex(0xffd23f));
}

}  // namespace art
