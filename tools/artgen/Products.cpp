// The goods shop's product pictures, one per product ID: a soft tile with the product in front, in the
// room's own colours. Units: 100 across.
#include "Art.h"

namespace art {

namespace {

// Lays the opaque tile from 4 to 96 on both axes, lightened at the top edge and reaching the plain
// colour at the bottom. Every drawing calls it first, because later fills composite over earlier
// ones and a late call would cover the product.
void Backdrop(Raster& r, uint32_t colour) {
    r.Fill(RoundedBox({50, 50}, {46, 46}, 14),
           Linear({50, 4}, Shade(Hex(colour), 1.35f), {50, 96}, Hex(colour)));
}

// `width` is the half-width: 16 at x 50 gives a shadow from 34 to 66, softened by 3 units. Call it
// before the product so that the base stands on top of it.
void Shadow(Raster& r, glm::vec2 at, float width) {
    r.Fill(RoundedBox(at, {width, 3}, 3), Hex(0x000000, 0.18f), 3);
}

}  // namespace

void DrawProductRingLight(Raster& r) {
    Backdrop(r, 0xb9c6e8);
    Shadow(r, {50, 88}, 16);
    r.Fill(Capsule({50, 50}, {50, 86}, 2.5f), Hex(0x3e4048));
    r.Fill(Ring({50, 38}, 24, 6), Hex(0xfff8e6));
    // Repeats the tube's exact shape at half opacity with a 4-unit soft edge, so the light spills
    // past the crisp ring below.
    r.Fill(Ring({50, 38}, 24, 6), Color(1, 1, 0.8f, 0.5f), 4);
}

void DrawProductMicrophone(Raster& r) {
    Backdrop(r, 0xc8b6e2);
    Shadow(r, {50, 88}, 14);
    r.Fill(Capsule({50, 62}, {50, 86}, 2.5f), Hex(0xa8acb2));
    r.Fill(Capsule({50, 26}, {50, 50}, 13), Hex(0x28282c));
    r.Fill(Capsule({44, 24}, {44, 44}, 2), Color(1, 1, 1, 0.25f));
}

void DrawProductBookshelf(Raster& r) {
    Backdrop(r, 0xe8d2b0);
    r.Fill(RoundedBox({50, 52}, {30, 38}, 2), Hex(0x96683f));
    const uint32_t covers[] = {0xc85046, 0x5082be, 0xe6c85a, 0x6eaa6e, 0xaa6eaa};
    // Rows centre on y 30, 53 and 76 with books 16 high, which leaves 7 units of wood between
    // them. Adding `row` to the index shifts the covers by one, so no book has its own colour
    // directly above it.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5; ++i)
            r.Fill(RoundedBox({31.0f + i * 9.5f, 30.0f + row * 23}, {3.5f, 8}, 1),
                   Hex(covers[(i + row) % 5]));
}

void DrawProductBed(Raster& r) {
    Backdrop(r, 0xbcd6f0);
    r.Fill(RoundedBox({50, 62}, {38, 14}, 4), Hex(0x966846));
    r.Fill(RoundedBox({50, 54}, {36, 9}, 4), Hex(0xf4f2ec));
    r.Fill(RoundedBox({58, 54}, {28, 10}, 4), Hex(0x6e96d2));
    // Drawn after the blanket because it reaches x 36 and the blanket starts at 30; the headboard
    // then covers the pillow's left end.
    r.Fill(Capsule({22, 48}, {30, 48}, 6), Hex(0xffffff));
    r.Fill(RoundedBox({14, 52}, {4, 22}, 2), Hex(0x7a5232));
}

void DrawProductFridge(Raster& r) {
    Backdrop(r, 0xb8e0e8);
    Shadow(r, {50, 92}, 22);
    r.Fill(RoundedBox({50, 50}, {22, 40}, 5), Hex(0xeef2f6));
    r.Fill(RoundedBox({50, 50}, {22, 40}, 5), Hex(0x000000, 0.1f), 1.5f);
    // Splits the doors at y 34; both handles, rounded ends included, stop short of it.
    r.Fill(RoundedBox({50, 34}, {20, 0.8f}, 0), Hex(0xb8c4cc));
    r.Fill(Capsule({35, 20}, {35, 28}, 1.8f), Hex(0xa8acb2));
    r.Fill(Capsule({35, 42}, {35, 60}, 1.8f), Hex(0xa8acb2));
}

void DrawProductBread(Raster& r) {
    Backdrop(r, 0xf4dcb4);
    r.Fill(Capsule({26, 56}, {74, 56}, 18), Hex(0xdca864));
    for (int i = 0; i < 3; ++i) r.Fill(Capsule({36.0f + i * 13, 48}, {42.0f + i * 13, 58}, 2), Hex(0xb47a3a));
}

void DrawProductApples(Raster& r) {
    Backdrop(r, 0xf6d0c8);
    r.Fill(Circle({38, 60}, 17), Hex(0xdc3232));
    // The centres are about 24 apart against radii adding up to 34, so this apple overlaps the
    // first and, drawn later, lies in front.
    r.Fill(Circle({62, 58}, 17), Hex(0xe65028));
    r.Fill(Capsule({62, 42}, {64, 34}, 2), Hex(0x6a4020));
    r.Fill(Circle({33, 54}, 5), Color(1, 1, 1, 0.35f));
}

void DrawProductFriedChicken(Raster& r) {
    Backdrop(r, 0xf8e0a0);
    r.Fill(Circle({44, 48}, 22), Hex(0xe8a03c));
    r.Fill(Capsule({58, 62}, {76, 80}, 5), Hex(0xf6ead8));
    r.Fill(Circle({78, 82}, 6), Hex(0xf6ead8));
    r.Fill(Circle({38, 42}, 6), Hex(0xf0c070));
}

void DrawProductCola(Raster& r) {
    Backdrop(r, 0xf0c4c4);
    r.Fill(RoundedBox({50, 54}, {16, 30}, 5), Hex(0xc81e28));
    r.Fill(RoundedBox({50, 54}, {16, 5}, 0), Hex(0xffffff));
    r.Fill(RoundedBox({50, 25}, {13, 2}, 2), Hex(0xa8acb2));
}

void DrawProductMilk(Raster& r) {
    Backdrop(r, 0xc8e0f4);
    r.Fill(Polygon({{34, 34}, {50, 18}, {66, 34}, {66, 86}, {34, 86}}), Hex(0xfafaff));
    r.Fill(RoundedBox({50, 62}, {16, 10}, 0), Hex(0x5a9ae0));
    // Reuses the carton's top three points, so the shaded gable meets the outline exactly; change
    // both together.
    r.Fill(Polygon({{34, 34}, {50, 18}, {66, 34}}), Hex(0xdde6f0));
}

void DrawProductBatteryRecharge(Raster& r) {
    Backdrop(r, 0xc4ecc4);
    r.Fill(RoundedBox({48, 52}, {28, 18}, 4), Hex(0x2e3a34));
    r.Fill(RoundedBox({80, 52}, {3, 7}, 1), Hex(0x2e3a34));
    // Inset 4 units from the case on each side, so the dark case remains as a frame.
    r.Fill(RoundedBox({48, 52}, {24, 14}, 2), Hex(0x5ad26a));
    r.Fill(Polygon({{50, 40}, {40, 55}, {49, 55}, {45, 66}, {58, 49}, {49, 49}}), Hex(0xffffff));
}

void DrawProductPowerBank(Raster& r) {
    Backdrop(r, 0xbcecdc);
    Shadow(r, {50, 84}, 18);
    r.Fill(RoundedBox({50, 52}, {18, 30}, 6), Hex(0x5ac8aa));
    r.Fill(RoundedBox({50, 30}, {8, 2}, 1), Hex(0x78ffa0));
    r.Fill(Circle({50, 60}, 6), Hex(0xffffff, 0.8f));
}

void DrawProductSolarPanel(Raster& r) {
    Backdrop(r, 0xffe29a);
    r.Fill(Circle({78, 22}, 10), Hex(0xffc83c));
    r.Fill(Capsule({50, 60}, {50, 88}, 3), Hex(0xa8acb2));
    r.Fill(Polygon({{20, 66}, {32, 30}, {80, 30}, {80, 66}}), Hex(0x284690));
    // Divides both edges into four: the bottom is 60 wide (steps of 15), the top 48 (steps of 12).
    // For i = 1 the line runs from x 35 up to 44, which keeps the slant in perspective.
    for (int i = 1; i < 4; ++i)
        r.Fill(Capsule({20.0f + i * 15, 66}, {32.0f + i * 12, 30}, 0.6f), Hex(0x8aa8e0));
    // Starts at x 26 because the slanted left edge is there at half height, midway between 20 and
    // 32.
    r.Fill(Capsule({26, 48}, {80, 48}, 0.6f), Hex(0x8aa8e0));
}

void DrawProductFigurines(Raster& r) {
    Backdrop(r, 0xf8d0e0);
    const uint32_t colours[] = {0xfa7896, 0x78c8fa, 0xfad25a};
    for (int i = 0; i < 3; ++i) {
        const float x = 26.0f + i * 24;
        r.Fill(Capsule({x, 62}, {x, 78}, 9), Hex(colours[i]));
        // The head reaches down to y 54 and the body starts at 53, so they join without a gap.
        r.Fill(Circle({x, 44}, 10), Hex(0xffe2c8));
    }
}

void DrawProductComics(Raster& r) {
    Backdrop(r, 0xf4c8b8);
    // Spines are 8.4 wide at a pitch of 10, leaving 1.6 units of backdrop between neighbours.
    for (int i = 0; i < 6; ++i)
        r.Fill(RoundedBox({25.0f + i * 10, 54}, {4.2f, 28}, 1), Hex(i % 2 ? 0xf05a50 : 0xfaf0e6));
    r.Fill(Star({72, 30}, 5, 10, 4.5f), Hex(0xffd23c));
}

void DrawProductCake(Raster& r) {
    Backdrop(r, 0xfad8e4);
    r.Fill(RoundedBox({50, 66}, {30, 16}, 4), Hex(0xfac8dc));
    r.Fill(RoundedBox({50, 52}, {30, 4}, 4), Hex(0xffffff));
    r.Fill(Capsule({50, 28}, {50, 44}, 2), Hex(0x78c8fa));
    r.Fill(Circle({50, 24}, 3.5f), Hex(0xffb43c));
    // Centred on the icing's top edge at y 48, so the berries sit half sunk.
    r.Fill(Circle({40, 48}, 3), Hex(0xdc3232));
    r.Fill(Circle({60, 48}, 3), Hex(0xdc3232));
}

void DrawProductInstantNoodles(Raster& r) {
    Backdrop(r, 0xfae6a0);
    r.Fill(Polygon({{24, 34}, {76, 34}, {68, 86}, {32, 86}}), Hex(0xfadc50));
    // One unit wider than the cup's rim on each side, so the lid overhangs.
    r.Fill(RoundedBox({50, 34}, {27, 5}, 3), Hex(0xe84a3a));
    r.Fill(Circle({50, 60}, 10), Hex(0xffffff));
    r.Fill(Circle({50, 60}, 6), Hex(0xe84a3a));
}

void DrawProductWatermelon(Raster& r) {
    Backdrop(r, 0xcce8b8);
    r.Fill(Circle({50, 54}, 30), Hex(0x3c963c));
    for (int i = 0; i < 4; ++i)
        r.Fill(Capsule({30.0f + i * 13, 30}, {30.0f + i * 13, 78}, 2.2f), Hex(0x1e6e28));
    // Comes after the stripes so that the highlight lightens rind and stripe alike.
    r.Fill(Circle({42, 42}, 6), Color(1, 1, 1, 0.25f));
}

}  // namespace art
