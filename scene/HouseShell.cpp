// The room's shell: floor, four walls (openings for two windows and the door), skirting, ceiling
// with its lamp, and the roof seen from the yard. See Room.cpp for the plan.
#include "platform/render/Light.h"
#include "scene/House.h"
#include "scene/HouseBuilder.h"
#include "scene/HouseLayers.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace house {
using engine::GameObject;
namespace {

const Look kWall{Rgb(238, 228, 208), "pattern:plaster", {3, 1.5f}};
const Look kOutsideWall{Rgb(226, 212, 186), "pattern:plaster", {3, 1.5f}};
const Look kFloor{Rgb(200, 150, 104), "pattern:planks", {3, 3}, 0.15f};
const Look kCeiling{Rgb(246, 242, 234), "pattern:plaster", {3, 3}, 0, false};
const Look kTrim{Rgb(150, 104, 70), "pattern:planks", {1, 0.1f}};
const Look kFrame{Rgb(250, 248, 242)};
const Look kGlass{Rgb(200, 228, 245, 70), "", {1, 1}, 0.8f, false};
const Look kRoof{Rgb(176, 78, 62), "pattern:tiles", {4, 3}, 0.05f, false};
const Look kLampShade{Rgb(255, 236, 196), "", {1, 1}, 0, false, false};
const Look kDoor{Rgb(132, 88, 58), "pattern:planks", {1, 1}};
const Look kBrass{Rgb(214, 170, 80), "", {1, 1}, 0.7f};

constexpr float kHalfX = 4.0f, kHalfZ = 3.5f, kHeight = 3.0f, kThick = 0.2f;

// A solid block between two corners.
GameObject& Block(GameObject& parent, const std::string& name, glm::vec3 min, glm::vec3 max, const Look& look) {
    return Solid(parent, name, (min + max) * 0.5f, max - min, look);
}

// A wall along X at z (inner face toward the room), with one opening from x0 to x1 and y0 to y1.
void WallAlongX(GameObject& walls, const std::string& name, float z, float x0, float x1, float y0, float y1) {
    const float inner = z > 0 ? z : z - kThick, outer = inner + kThick;
    Block(walls, name + "Left", {-kHalfX - kThick, 0, inner}, {x0, kHeight, outer}, kWall);
    Block(walls, name + "Right", {x1, 0, inner}, {kHalfX + kThick, kHeight, outer}, kWall);
    if (y0 > 0) Block(walls, name + "Below", {x0, 0, inner}, {x1, y0, outer}, kWall);
    Block(walls, name + "Above", {x0, y1, inner}, {x1, kHeight, outer}, kWall);
}

// A wall along Z at x, with one opening from z0 to z1 and y0 to y1.
void WallAlongZ(GameObject& walls, const std::string& name, float x, float z0, float z1, float y0, float y1) {
    const float inner = x > 0 ? x : x - kThick, outer = inner + kThick;
    Block(walls, name + "South", {inner, 0, -kHalfZ}, {outer, kHeight, z0}, kWall);
    Block(walls, name + "North", {inner, 0, z1}, {outer, kHeight, kHalfZ}, kWall);
    Block(walls, name + "Below", {inner, 0, z0}, {outer, y0, z1}, kWall);
    Block(walls, name + "Above", {inner, y1, z0}, {outer, kHeight, z1}, kWall);
}

// Frame, glass, sill and mullions of a window in an opening `width` x `height`; the group sits at the
// opening's centre on the wall's inner face, facing into the room (+Z of the group points outside).
void WindowIn(GameObject& parent, const std::string& name, glm::vec3 centre, float yaw, float width, float height) {
    GameObject& window = Group(parent, name, centre, {0, yaw, 0});
    const float t = 0.06f;
    Part(window, "Top", Shape::Box, {0, height / 2 - t / 2, 0.1f}, {width, t, kThick}, kFrame);
    Part(window, "Bottom", Shape::Box, {0, -height / 2 + t / 2, 0.1f}, {width, t, kThick}, kFrame);
    Part(window, "Left", Shape::Box, {-width / 2 + t / 2, 0, 0.1f}, {t, height, kThick}, kFrame);
    Part(window, "Right", Shape::Box, {width / 2 - t / 2, 0, 0.1f}, {t, height, kThick}, kFrame);
    Part(window, "Mullion", Shape::Box, {0, 0, 0.1f}, {0.04f, height, 0.05f}, kFrame);
    Part(window, "Transom", Shape::Box, {0, height * 0.18f, 0.1f}, {width, 0.04f, 0.05f}, kFrame);
    Part(window, "Glass", Shape::Box, {0, 0, 0.1f}, {width - t, height - t, 0.01f}, kGlass);
    Part(window, "Sill", Shape::Box, {0, -height / 2 - 0.03f, -0.06f}, {width + 0.2f, 0.05f, 0.16f}, kFrame);
    const Look curtain{Rgb(236, 146, 120), "pattern:fabric", {2, 4}};
    Part(window, "CurtainLeft", Shape::Box, {-width / 2 - 0.18f, -0.05f, -0.12f}, {0.36f, height + 0.5f, 0.05f}, curtain);
    Part(window, "CurtainRight", Shape::Box, {width / 2 + 0.18f, -0.05f, -0.12f}, {0.36f, height + 0.5f, 0.05f}, curtain);
    Part(window, "Rod", Shape::Cylinder, {0, height / 2 + 0.2f, -0.12f}, {0.03f, width / 2 + 0.45f, 0.03f}, kBrass,
         {0, 0, 90});
}

void BuildWalls(GameObject& house) {
    GameObject& walls = Group(house, "Walls", {0, 0, 0});
    WallAlongX(walls, "NorthWall", kHalfZ, 0.6f, 2.4f, 1.0f, 2.3f);
    WallAlongX(walls, "SouthWall", -kHalfZ, 1.8f, 2.8f, 0.0f, 2.2f);
    WallAlongZ(walls, "EastWall", kHalfX, -0.3f, 1.3f, 1.0f, 2.3f);
    Block(walls, "WestWall", {-kHalfX - kThick, 0, -kHalfZ - kThick}, {-kHalfX, kHeight, kHalfZ + kThick}, kWall);
    Block(walls, "EastCorner", {kHalfX, 0, -kHalfZ - kThick}, {kHalfX + kThick, kHeight, -kHalfZ}, kWall);
    Block(walls, "EastCornerNorth", {kHalfX, 0, kHalfZ}, {kHalfX + kThick, kHeight, kHalfZ + kThick}, kWall);
    WindowIn(house, "NorthWindow", {1.5f, 1.65f, kHalfZ}, 0, 1.8f, 1.3f);
    WindowIn(house, "EastWindow", {kHalfX, 1.65f, 0.5f}, 90, 1.6f, 1.3f);
}

void BuildSkirting(GameObject& house) {
    GameObject& skirting = Group(house, "Skirting", {0, 0, 0});
    const float h = 0.1f, d = 0.02f;
    Part(skirting, "North", Shape::Box, {0, h / 2, kHalfZ - d / 2}, {2 * kHalfX, h, d}, kTrim);
    Part(skirting, "West", Shape::Box, {-kHalfX + d / 2, h / 2, 0}, {d, h, 2 * kHalfZ}, kTrim);
    Part(skirting, "East", Shape::Box, {kHalfX - d / 2, h / 2, 0}, {d, h, 2 * kHalfZ}, kTrim);
    Part(skirting, "SouthWest", Shape::Box, {(-kHalfX + 1.8f) / 2, h / 2, -kHalfZ + d / 2}, {kHalfX + 1.8f, h, d}, kTrim);
}

void BuildDoor(GameObject& house) {
    GameObject& frame = Group(house, "DoorFrame", {2.3f, 0, -kHalfZ - kThick / 2});
    Part(frame, "Top", Shape::Box, {0, 2.23f, 0}, {1.12f, 0.06f, kThick + 0.04f}, kFrame);
    Part(frame, "Left", Shape::Box, {-0.53f, 1.1f, 0}, {0.06f, 2.2f, kThick + 0.04f}, kFrame);
    Part(frame, "Right", Shape::Box, {0.53f, 1.1f, 0}, {0.06f, 2.2f, kThick + 0.04f}, kFrame);
    // Standing open toward the yard, so the way out is free.
    GameObject& door = Group(house, "Door", {1.8f, 0, -kHalfZ - kThick}, {0, 105, 0});
    Solid(door, "Leaf", {0.5f, 1.08f, -0.025f}, {0.96f, 2.14f, 0.05f}, kDoor);
    Part(door, "Handle", Shape::Sphere, {0.85f, 1.0f, -0.07f}, {0.06f, 0.06f, 0.06f}, kBrass);
    Part(door, "Panel", Shape::Box, {0.5f, 1.45f, -0.055f}, {0.7f, 0.8f, 0.02f}, Look{Rgb(118, 78, 52)});
    GameObject& mat = Part(house, "Doormat", Shape::Box, {2.3f, 0.005f, -3.0f}, {0.9f, 0.01f, 0.55f},
                           Look{Rgb(120, 96, 70), "pattern:fabric", {3, 2}});
    mat.layer = kGroundLayer;
}

void BuildFloorAndCeiling(GameObject& house) {
    GameObject& floor = Solid(house, "Floor", {0, -0.1f, 0}, {2 * kHalfX + 2 * kThick, 0.2f, 2 * kHalfZ + 2 * kThick}, kFloor);
    floor.layer = kGroundLayer;
    Solid(house, "Ceiling", {0, kHeight + 0.06f, 0}, {2 * kHalfX + 2 * kThick, 0.12f, 2 * kHalfZ + 2 * kThick}, kCeiling);
    GameObject& lamp = Group(house, "CeilingLamp", {0, kHeight, 0.2f});
    Part(lamp, "Cord", Shape::Cylinder, {0, -0.2f, 0}, {0.015f, 0.2f, 0.015f}, Look{Rgb(60, 60, 60)});
    Part(lamp, "Shade", Shape::Cylinder, {0, -0.45f, 0}, {0.5f, 0.07f, 0.5f}, Look{Rgb(250, 214, 150)});
    Part(lamp, "Bulb", Shape::Sphere, {0, -0.55f, 0}, {0.22f, 0.16f, 0.22f}, kLampShade);
    auto& light = Group(lamp, "Light", {0, -0.7f, 0}).AddComponent<engine::Lamp>();
    light.color = {1.0f, 0.82f, 0.6f};
    light.intensity = 0.75f;
    light.range = 7.5f;
}

void BuildRoof(GameObject& house) {
    GameObject& roof = Group(house, "Roof", {0, kHeight + 0.12f, 0});
    const float halfSpan = kHalfX + 0.6f, rise = 1.4f;
    const float slope = std::sqrt(halfSpan * halfSpan + rise * rise);
    const float angle = glm::degrees(std::atan2(rise, halfSpan));
    Part(roof, "East", Shape::Box, {halfSpan / 2, rise / 2, 0}, {slope, 0.14f, 2 * kHalfZ + 1.2f}, kRoof, {0, 0, -angle});
    Part(roof, "West", Shape::Box, {-halfSpan / 2, rise / 2, 0}, {slope, 0.14f, 2 * kHalfZ + 1.2f}, kRoof, {0, 0, angle});
    for (float z : {-kHalfZ - kThick / 2, kHalfZ + kThick / 2})
        for (int step = 0; step < 7; ++step) {  // the gables, as stacked boards narrowing to the ridge
            const float y = (step + 0.5f) * rise / 7;
            const float width = 2 * (kHalfX + kThick) * (1.0f - (step + 0.5f) / 7);
            Part(roof, z > 0 ? "GableNorth" : "GableSouth", Shape::Box, {0, y, z}, {width, rise / 7 + 0.01f, kThick},
                 kOutsideWall);
        }
}

}  // namespace

void BuildShell(GameObject& house) {
    BuildFloorAndCeiling(house);
    BuildWalls(house);
    BuildSkirting(house);
    BuildDoor(house);
    BuildRoof(house);
}

}  // namespace house
