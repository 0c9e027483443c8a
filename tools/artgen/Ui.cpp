// The UI's own pictures. Panels, buttons and bars are white with gentle shading, so the scene tints them;
// their corners fit inside the nine-slice border. Units: 100 across.
#include "Art.h"

namespace art {

namespace {
const Color kWhite{1, 1, 1, 1};
}  // namespace

void DrawPanel(Raster& r) {
    // 96 px: a corner radius of 28 px inside the 32 px border, and a faint rim.
    const Shape outer = RoundedBox({50, 50}, {50, 50}, 29);
    r.Fill(outer, Hex(0xdedad6));
    r.Fill(RoundedBox({50, 50}, {48, 48}, 27), kWhite);
}

void DrawButton(Raster& r) {
    r.Fill(RoundedBox({50, 50}, {50, 50}, 31), Hex(0xbfbfc4));  // the lip along the bottom shows below
    r.Fill(RoundedBox({50, 47}, {50, 47}, 30), Linear({50, 0}, kWhite, {50, 94}, Hex(0xe4e4ea)));
    r.Fill(Intersect(RoundedBox({50, 47}, {47, 44}, 28), RoundedBox({50, 20}, {50, 20}, 0)), Color(1, 1, 1, 0.35f));
}

void DrawTitleBar(Raster& r) {
    r.Fill(RoundedBox({50, 50}, {50, 50}, {29, 29, 0, 0}), Linear({50, 0}, kWhite, {50, 100}, Hex(0xdcdce4)));
    r.Fill(RoundedBox({50, 98.5f}, {50, 1.5f}, 0), Hex(0x000000, 0.12f));
}

void DrawTitleBarClose(Raster& r) {
    r.Fill(RoundedBox({50, 50}, {50, 50}, {0, 29, 0, 0}), Linear({50, 0}, kWhite, {50, 100}, Hex(0xe2dada)));
}

void DrawTaskbar(Raster& r) {
    r.Fill(RoundedBox({50, 50}, {50, 50}, 0), Linear({50, 0}, Hex(0xe6e6ee), {50, 100}, Hex(0xb8b8c8)));
    r.Fill(RoundedBox({50, 4}, {50, 4}, 0), kWhite);
}

void DrawJoystickBase(Raster& r) {
    r.Fill(Circle({50, 50}, 47), Color(1, 1, 1, 0.28f));
    r.Fill(Ring({50, 50}, 46, 2.4f), Color(1, 1, 1, 0.95f));
    r.Fill(Ring({50, 50}, 30, 0.9f), Color(1, 1, 1, 0.45f));
    for (int i = 0; i < 4; ++i)
        r.Fill(Rotated(Polygon({{50, 8}, {57, 15}, {43, 15}}), {50, 50}, i * 90.0f), Color(1, 1, 1, 0.9f));
}

void DrawJoystickHandle(Raster& r) {
    r.Fill(Circle({50, 53}, 44), Hex(0x000000, 0.25f), 6);
    r.Fill(Circle({50, 50}, 44), Radial({44, 40}, 52, kWhite, Hex(0xd9dbe6)));
    r.Fill(Ring({50, 50}, 43, 1.2f), Hex(0xc6c8d4));
}

void DrawIconStart(Raster& r) {
    // The little nest: a house with a heart for a door.
    r.Fill(Polygon({{50, 12}, {90, 46}, {80, 46}, {80, 86}, {20, 86}, {20, 46}, {10, 46}}), Hex(0x000000, 0.25f), 4);
    r.Fill(Polygon({{50, 10}, {90, 44}, {80, 44}, {80, 84}, {20, 84}, {20, 44}, {10, 44}}), kWhite);
    r.Fill(RoundedBox({70, 22}, {5, 9}, 1.5f), kWhite);
    const Shape heart = Union(Union(Circle({43, 58}, 8), Circle({57, 58}, 8)), Polygon({{35.6f, 61}, {64.4f, 61}, {50, 76}}));
    r.Fill(heart, Hex(0xff6f91));
}

void DrawIconClose(Raster& r) {
    r.Fill(Capsule({24, 24}, {76, 76}, 8), kWhite);
    r.Fill(Capsule({76, 24}, {24, 76}, 8), kWhite);
}

void DrawIconMinimize(Raster& r) { r.Fill(Capsule({24, 52}, {76, 52}, 7), kWhite); }

void DrawIconRecord(Raster& r) {
    r.Fill(Ring({50, 50}, 40, 6), kWhite);
    r.Fill(Circle({50, 50}, 24), Hex(0xff4d4d));
}

void DrawRecordDot(Raster& r) {
    r.Fill(Circle({50, 50}, 46), Color(1, 1, 1, 0.35f), 8);
    r.Fill(Circle({50, 50}, 34), kWhite);
}

void DrawBattery(Raster& r) {
    // 168 x 80 px: 100 x 47.6 units. The body's inside stays clear for the fill; the nub on the right.
    const Shape body = RoundedBox({45, 23.8f}, {43, 21}, 8);
    r.Fill(Subtract(body, RoundedBox({45, 23.8f}, {38, 16}, 4)), kWhite);
    r.Fill(RoundedBox({93, 23.8f}, {4, 9}, 2.5f), kWhite);
}

}  // namespace art
