// The lane battle's pictures: its battlefield seen from above and its fighters. Units: 100 across.
// The soldier, the hero and the tower are drawn in greys under a dark outline, so that the scene tints
// them with their side's colour and darkens them as they are hurt; the wild beasts carry their own colours.
#include "Art.h"

namespace art {

namespace {

const Color kOutline = Hex(0x1c1626);
constexpr float kLine = 2.6f;  // outline width, units

// The field is 3.3 field units across, centred: a field point in picture units (y down).
glm::vec2 Field(float x, float y) { return {(x + 1.65f) / 3.3f * 100.0f, (1.65f - y) / 3.3f * 100.0f}; }

// A shape under its outline and a soft drop shadow, filled with `paint`.
void Outlined(Raster& r, const Shape& shape, const Paint& paint) {
    r.Fill(Offset(shape, kLine + 1.0f), Hex(0x000000, 0.28f), 3.0f);
    r.Fill(Offset(shape, kLine), kOutline);
    r.Fill(shape, paint);
}

// Light from the top left: `light` there, `dark` toward the bottom right of `box`.
Paint Lit(glm::vec2 from, glm::vec2 to, Color light, Color dark) { return Linear(from, light, to, dark); }

void Path(Raster& r, glm::vec2 a, glm::vec2 b) {
    r.Fill(Capsule(Field(a.x, a.y), Field(b.x, b.y), 4.6f), Hex(0x8d6a44));
    r.Fill(Capsule(Field(a.x, a.y), Field(b.x, b.y), 3.6f), Hex(0xd8b57a));
    r.Fill(Capsule(Field(a.x, a.y), Field(b.x, b.y), 1.2f), Hex(0xe7ca93));
}

void Bush(Raster& r, glm::vec2 at, float size) {
    r.Fill(Circle(at + glm::vec2(0.8f, 1.0f), size), Hex(0x000000, 0.25f), 1.5f);
    r.Fill(Circle(at, size), Hex(0x2f7a3a));
    r.Fill(Circle(at - glm::vec2(size * 0.3f), size * 0.55f), Hex(0x4fa255));
}

void Plaza(Raster& r, glm::vec2 at, Color edge) {
    r.Fill(RoundedBox(Field(at.x, at.y), {10, 10}, 3), Hex(0x6f6a78));
    r.Fill(RoundedBox(Field(at.x, at.y), {8.6f, 8.6f}, 2.5f), Hex(0xb9b4c2));
    r.Fill(Ring(Field(at.x, at.y), 9.3f, 0.7f), edge);
}

}  // namespace

void DrawLotaField(Raster& r) {
    const Shape whole = RoundedBox({50, 50}, {50, 50}, 0);
    r.Fill(whole, Radial({50, 50}, 75, Hex(0x7cc46a), Hex(0x4f9a4c)));
    // A river between the two halves, from the top left to the bottom right.
    r.Fill(Capsule(Field(-1.9f, 1.9f), Field(1.9f, -1.9f), 6.5f), Hex(0x3f86b8));
    r.Fill(Capsule(Field(-1.9f, 1.9f), Field(1.9f, -1.9f), 4.8f), Hex(0x6cc0e8));
    r.Fill(Capsule(Field(-1.9f, 1.9f), Field(1.9f, -1.9f), 1.0f), Hex(0xbfe8fa, 0.8f));
    // The dragon's den and the wolves' clearings.
    r.Fill(Circle(Field(0.7f, -0.35f), 8), Hex(0x5b4a3a));
    r.Fill(Circle(Field(0.7f, -0.35f), 6.5f), Hex(0x806650));
    for (glm::vec2 at : {glm::vec2(-0.55f, 0.45f), glm::vec2(0.25f, -0.7f)})
        r.Fill(Circle(Field(at.x, at.y), 5), Hex(0x6aa85a));
    // The three lanes: up the left edge and along the top, the diagonal, along the bottom and up the right.
    Path(r, {-1.3f, -1.0f}, {-1.2f, 1.2f});
    Path(r, {-1.2f, 1.2f}, {1.2f, 1.2f});
    Path(r, {-1.18f, -1.18f}, {1.2f, 1.1f});
    Path(r, {-1.18f, -1.32f}, {1.38f, -1.32f});
    Path(r, {1.38f, -1.32f}, {1.38f, 1.1f});
    Plaza(r, {-1.2f, -1.2f}, Hex(0x5c9eff));
    Plaza(r, {1.2f, 1.12f}, Hex(0xff6352));
    // Woods between the lanes.
    const glm::vec2 bushes[] = {{-0.8f, 0.9f},  {-0.3f, 0.85f}, {-0.9f, 0.2f},  {-0.85f, -0.45f},
                                {0.2f, 0.7f},   {0.85f, 0.6f},  {0.9f, -0.1f},  {0.4f, -1.0f},
                                {-0.3f, -0.9f}, {0.95f, -0.9f}, {-0.1f, 0.35f}, {0.2f, -0.3f}};
    for (glm::vec2 at : bushes) Bush(r, Field(at.x, at.y), 3.2f);
}

void DrawLotaSoldier(Raster& r) {
    // Shield on the left, sword on the right, a round helmet over the body.
    const Shape sword = Rotated(RoundedBox({74, 40}, {3.2f, 24}, 2), {74, 60}, 18);
    Outlined(r, sword, Lit({70, 20}, {80, 60}, Hex(0xffffff), Hex(0xb8bcc6)));
    Outlined(r, Rotated(RoundedBox({74, 62}, {10, 3}, 1.5f), {74, 60}, 18), Solid(Hex(0x8a8590)));
    const Shape body = RoundedBox({50, 66}, {20, 22}, 10);
    Outlined(r, body, Lit({34, 46}, {66, 88}, Hex(0xf4f4f6), Hex(0x9a9aa4)));
    const Shape head = Circle({50, 34}, 17);
    Outlined(r, head, Radial({44, 27}, 22, Hex(0xffffff), Hex(0xa8a8b2)));
    r.Fill(RoundedBox({50, 37}, {11, 3}, 1.5f), kOutline);  // the visor
    const Shape shield = RoundedBox({28, 66}, {12, 15}, {4, 4, 12, 12});
    Outlined(r, shield, Lit({18, 52}, {38, 82}, Hex(0xe6e6ea), Hex(0x8c8c96)));
    r.Fill(Star({28, 65}, 4, 6, 2.5f), Hex(0xffffff, 0.9f));
}

void DrawLotaHero(Raster& r) {
    // A cape behind, a big sword raised, a crown on the helmet.
    Outlined(r, Polygon({{30, 44}, {70, 44}, {82, 92}, {18, 92}}),
             Lit({30, 44}, {70, 92}, Hex(0xd8d8de), Hex(0x6e6e78)));
    const Shape sword = Rotated(RoundedBox({78, 34}, {4, 28}, 2), {78, 58}, 24);
    Outlined(r, sword, Lit({72, 10}, {84, 60}, Hex(0xffffff), Hex(0xb4b8c4)));
    Outlined(r, Rotated(RoundedBox({78, 60}, {12, 3.5f}, 1.5f), {78, 58}, 24), Solid(Hex(0xffe9a6)));
    Outlined(r, RoundedBox({50, 66}, {19, 20}, 9), Lit({34, 46}, {66, 86}, Hex(0xffffff), Hex(0xa0a0aa)));
    Outlined(r, Circle({50, 36}, 16), Radial({44, 29}, 20, Hex(0xffffff), Hex(0xb0b0ba)));
    Outlined(r, Polygon({{36, 22}, {40, 10}, {45, 18}, {50, 6}, {55, 18}, {60, 10}, {64, 22}}),
             Solid(Hex(0xffe066)));
    r.Fill(Circle({44, 37}, 2.6f), kOutline);
    r.Fill(Circle({56, 37}, 2.6f), kOutline);
}

void DrawLotaTower(Raster& r) {
    // A round keep with battlements, a door and a pennant on its roof.
    Outlined(r, RoundedBox({50, 64}, {30, 28}, 4), Lit({20, 36}, {80, 92}, Hex(0xf2f2f4), Hex(0x8e8e98)));
    for (int i = 0; i < 4; ++i)
        Outlined(r, RoundedBox({24 + i * 17.3f, 34}, {5.5f, 6}, 1.5f), Solid(Hex(0xdcdce2)));
    for (int row = 0; row < 3; ++row)
        r.Fill(RoundedBox({50, 50 + row * 12.0f}, {29, 0.7f}, 0.5f), Hex(0x7a7a86, 0.6f));
    r.Fill(RoundedBox({50, 82}, {9, 11}, {9, 9, 0, 0}), kOutline);
    r.Fill(RoundedBox({50, 83}, {6.5f, 9}, {6.5f, 6.5f, 0, 0}), Hex(0x5c4a3c));
    r.Fill(RoundedBox({50, 18}, {1.4f, 14}, 0.7f), kOutline);
    Outlined(r, Polygon({{51, 6}, {72, 12}, {51, 18}}), Solid(Hex(0xffffff)));
}

void DrawLotaWolf(Raster& r) {
    const Color fur = Hex(0x8d8a99), dark = Hex(0x5a5666);
    Outlined(r, Polygon({{22, 40}, {28, 10}, {44, 32}}), Solid(fur));
    Outlined(r, Polygon({{78, 40}, {72, 10}, {56, 32}}), Solid(fur));
    const Shape head = Union(Circle({50, 52}, 28), RoundedBox({50, 74}, {14, 14}, 10));
    Outlined(r, head, Radial({40, 40}, 40, Hex(0xb9b6c4), dark));
    r.Fill(RoundedBox({50, 78}, {11, 10}, 8), Hex(0xe6e2ea));
    r.Fill(Circle({50, 72}, 4.5f), kOutline);
    r.Fill(Polygon({{34, 46}, {46, 50}, {34, 54}}), Hex(0xffd23f));
    r.Fill(Polygon({{66, 46}, {54, 50}, {66, 54}}), Hex(0xffd23f));
    r.Fill(Circle({38, 50}, 2), kOutline);
    r.Fill(Circle({62, 50}, 2), kOutline);
}

void DrawLotaDragon(Raster& r) {
    const Color scale = Hex(0xe8553a), belly = Hex(0xffc25c);
    for (float side : {-1.0f, 1.0f}) {
        const Shape wing = Polygon({{50 + side * 12, 44},
                                    {50 + side * 46, 16},
                                    {50 + side * 40, 44},
                                    {50 + side * 46, 62},
                                    {50 + side * 16, 62}});
        Outlined(r, wing, Lit({50, 16}, {50 + side * 46, 62}, Hex(0xc23a3a), Hex(0x7a1f2e)));
    }
    Outlined(r, Capsule({50, 84}, {72, 94}, 5), Solid(scale));
    Outlined(r, RoundedBox({50, 64}, {17, 22}, 14), Radial({44, 56}, 30, Hex(0xff8a5a), scale));
    r.Fill(RoundedBox({50, 68}, {8, 15}, 7), belly);
    Outlined(r, Circle({50, 34}, 16), Radial({44, 28}, 22, Hex(0xff9a66), scale));
    Outlined(r, Polygon({{38, 24}, {34, 6}, {44, 20}}), Solid(Hex(0xfff0c8)));
    Outlined(r, Polygon({{62, 24}, {66, 6}, {56, 20}}), Solid(Hex(0xfff0c8)));
    r.Fill(Circle({43, 33}, 3.5f), Hex(0xfff27a));
    r.Fill(Circle({57, 33}, 3.5f), Hex(0xfff27a));
    r.Fill(RoundedBox({43, 33}, {0.9f, 2.8f}, 0.8f), kOutline);
    r.Fill(RoundedBox({57, 33}, {0.9f, 2.8f}, 0.8f), kOutline);
    r.Fill(Circle({46, 42}, 1.3f), kOutline);
    r.Fill(Circle({54, 42}, 1.3f), kOutline);
}

void DrawLotaPool(Raster& r) {
    r.Fill(Circle({50, 50}, 46), Hex(0x6ff0ff, 0.35f), 8);
    Outlined(r, Circle({50, 50}, 38), Solid(Hex(0xa9a4b4)));
    r.Fill(Circle({50, 50}, 31), Radial({42, 42}, 36, Hex(0x9cf2ff), Hex(0x2f8fd8)));
    r.Fill(Ring({50, 50}, 20, 1.2f), Hex(0xffffff, 0.55f));
    r.Fill(Ring({50, 50}, 10, 1.0f), Hex(0xffffff, 0.45f));
    r.Fill(Star({38, 36}, 4, 6, 2), Hex(0xffffff, 0.9f));
    r.Fill(Star({63, 60}, 4, 4.5f, 1.5f), Hex(0xffffff, 0.8f));
    // A red cross: the pool heals.
    r.Fill(RoundedBox({50, 50}, {3, 9}, 1), Hex(0xff5a6a));
    r.Fill(RoundedBox({50, 50}, {9, 3}, 1), Hex(0xff5a6a));
}

void DrawLotaHit(Raster& r) {
    r.Fill(Circle({50, 50}, 34), Hex(0xffffff, 0.55f), 14);
    r.Fill(Star({50, 50}, 8, 44, 14, 11), Hex(0xffd84a));
    r.Fill(Star({50, 50}, 8, 30, 10, 11), Hex(0xffffff));
}

}  // namespace art
