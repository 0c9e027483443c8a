// The room's shell: floor, four walls (openings for two windows and the door), skirting, ceiling
// with its lamp, and the roof seen from the yard. See Room.cpp for the plan.
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "scene/House.h"
#include "scene/HouseBuilder.h"
#include "scene/HouseLayers.h"

namespace house {
using engine::GameObject;
namespace {

const Look kWall{Rgb(238, 228, 208), "pattern:plaster", {3, 1.5f}};
const Look kOutsideWall{Rgb(226, 212, 186), "pattern:plaster", {3, 1.5f}};
const Look kFloor{Rgb(200, 150, 104), "pattern:planks", {4, 5}, 0.15f};
const Look kCeiling{Rgb(255, 252, 244), "pattern:plaster", {3, 3}, 0, false};
const Look kTrim{Rgb(150, 104, 70), "pattern:planks", {1, 0.1f}};
const Look kFrame{Rgb(250, 248, 242)};
const Look kGlass{Rgb(200, 228, 245, 70), "", {1, 1}, 0.8f, false};
const Look kRoof{Rgb(176, 78, 62), "pattern:tiles", {4, 3}, 0.05f, false};
const Look kRoofRidge{Rgb(140, 60, 50), "", {1, 1}, 0, false};
const Look kSiding{Rgb(246, 214, 160), "pattern:planks", {1, 3}};
const Look kStoneBase{Rgb(150, 140, 128), "pattern:dirt", {6, 1}};
const Look kLampShade{Rgb(255, 236, 196), "", {1, 1}, 0, false, false};
const Look kDoor{Rgb(132, 88, 58), "pattern:planks", {1, 1}};
const Look kBrass{Rgb(214, 170, 80), "", {1, 1}, 0.7f};

// Half-extents of the room's inside: x runs from -4 to 4, z from -3.5 to 3.5 and y from 0 to 3.
// kThick is added outward, so the walls' outer faces lie at 4.2 and 3.7. Openings, windows and
// door below are written as plain numbers against these sizes and have to be moved by hand when
// they change.
constexpr float kHalfX = 4.0f, kHalfZ = 3.5f, kHeight = 3.0f, kThick = 0.2f;

// Room coordinates, not distances from the wall's end, and not mirrored for the south or west
// side. It needs from < to, and bottom < top < kHeight; a bottom of 0 makes a doorway. Openings of
// one wall must not overlap.
struct Opening {
    float from, to;     // along the wall (x for the north and south walls, z for the others)
    float bottom, top;  // heights
};

// One wall of the room with its openings: the blocking wall (inner face on the room's edge) and the
// boards on its outside face, both cut around the openings. `outward` is the wall's side: (0, 1) north,
// (0, -1) south, (1, 0) east, (-1, 0) west. The north and south walls run over the corners.
void Wall(GameObject& walls, GameObject& outside, const std::string& name, glm::vec2 outward,
          std::vector<Opening> openings) {
    const bool alongX = outward.x == 0;
    const float inner = alongX ? kHalfZ : kHalfX;
    // The north and south walls reach x = 4.2 and fill the corners; the east and west walls stop
    // at z = 3.5, so no corner is filled twice.
    const float reach = alongX ? kHalfX + kThick : kHalfZ;
    const float sign = alongX ? outward.y : outward.x;
    auto rect = [&](float u0, float u1, float v0, float v1) {
        // u runs along the wall, v is the height, and d is the signed position across the wall, on
        // z or x depending on alongX.
        auto box = [&](GameObject& parent, const std::string& part, float d0, float d1, const Look& look) {
            const glm::vec3 min = alongX ? glm::vec3(u0, v0, d0) : glm::vec3(d0, v0, u0);
            const glm::vec3 max = alongX ? glm::vec3(u1, v1, d1) : glm::vec3(d1, v1, u1);
            // On the south and west sides sign is -1, so d1 is below d0 (-3.7 against -3.5).
            // Sorting the corners keeps hi - lo, the box's size, positive.
            const glm::vec3 lo = glm::min(min, max), hi = glm::max(min, max);
            return &Part(parent, part, Shape::Box, (lo + hi) * 0.5f, hi - lo, look);
        };
        // The collider goes on the wall piece alone; the boards are a 0.03 skin that starts
        // exactly at its outer face.
        box(walls, name, sign * inner, sign * (inner + kThick), kWall)->AddComponent<engine::BoxCollider>();
        box(outside, name + "Boards", sign * (inner + kThick), sign * (inner + kThick + 0.03f), kSiding);
    };
    // The sweep below needs ascending openings, and callers may list them in any order: the south
    // wall names its door at 1.8 before its window at -2.2.
    std::sort(openings.begin(), openings.end(),
              [](const Opening& a, const Opening& b) { return a.from < b.from; });
    // The cursor marks how far the wall is filled. For the south wall it gives a full-height piece
    // from -4.2 to -2.2, pieces below and above the window, a full one from -0.4 to 1.8, only a
    // piece above the door, and a last one from 2.8 to 4.2.
    float cursor = -reach;
    for (const Opening& o : openings) {
        if (o.from > cursor) rect(cursor, o.from, 0, kHeight);
        if (o.bottom > 0) rect(o.from, o.to, 0, o.bottom);
        rect(o.from, o.to, o.top, kHeight);
        cursor = o.to;
    }
    // Without openings the loop does nothing and this one piece is the whole wall, as on the west
    // side.
    if (cursor < reach) rect(cursor, reach, 0, kHeight);
}

// Frame, glass, sill and mullions of a window in an opening `width` x `height`; the group sits at the
// opening's centre on the wall's inner face, facing into the room (+Z of the group points outside).
void WindowIn(GameObject& parent, const std::string& name, glm::vec3 centre, float yaw, float width,
              float height) {
    // Yaw turns the group's +Z to the wall's outward side: 0 for north, 90 for east, 180 for
    // south. Negative z below is therefore inside the room.
    GameObject& window = Group(parent, name, centre, {0, yaw, 0});
    const float t = 0.06f;
    // z = 0.1 is half of kThick, which centres the frame in the wall. Each bar is shifted inward
    // by t / 2, so its outer edge meets the edge of the opening.
    Part(window, "Top", Shape::Box, {0, height / 2 - t / 2, 0.1f}, {width, t, kThick}, kFrame);
    Part(window, "Bottom", Shape::Box, {0, -height / 2 + t / 2, 0.1f}, {width, t, kThick}, kFrame);
    Part(window, "Left", Shape::Box, {-width / 2 + t / 2, 0, 0.1f}, {t, height, kThick}, kFrame);
    Part(window, "Right", Shape::Box, {width / 2 - t / 2, 0, 0.1f}, {t, height, kThick}, kFrame);
    Part(window, "Mullion", Shape::Box, {0, 0, 0.1f}, {0.04f, height, 0.05f}, kFrame);
    Part(window, "Transom", Shape::Box, {0, height * 0.18f, 0.1f}, {width, 0.04f, 0.05f}, kFrame);
    // The pane is smaller by t, not 2 * t, so it runs 0.03 into the frame on each side and leaves
    // no slit.
    Part(window, "Glass", Shape::Box, {0, 0, 0.1f}, {width - t, height - t, 0.01f}, kGlass);
    Part(window, "Sill", Shape::Box, {0, -height / 2 - 0.03f, -0.06f}, {width + 0.2f, 0.05f, 0.16f}, kFrame);
    const Look curtain{Rgb(236, 146, 120), "pattern:fabric", {2, 4}};
    // The offset of 0.18 is half the curtain's width, so it hangs beside the opening without
    // covering it. Its top lands at height / 2 + 0.2, the height of the rod.
    Part(window, "CurtainLeft", Shape::Box, {-width / 2 - 0.18f, -0.05f, -0.12f},
         {0.36f, height + 0.5f, 0.05f}, curtain);
    Part(window, "CurtainRight", Shape::Box, {width / 2 + 0.18f, -0.05f, -0.12f},
         {0.36f, height + 0.5f, 0.05f}, curtain);
    Part(window, "Rod", Shape::Cylinder, {0, height / 2 + 0.2f, -0.12f}, {0.03f, width / 2 + 0.45f, 0.03f},
         kBrass, {0, 0, 90});
}

// Returns "Outside", the group of what lies outside the walls' boards.
GameObject& BuildWalls(GameObject& house) {
    // Both groups sit at the house's origin, so Wall can place its pieces in room coordinates.
    GameObject& walls = Group(house, "Walls", {0, 0, 0});
    GameObject& outside = Group(house, "Outside", {0, 0, 0});
    Wall(walls, outside, "NorthWall", {0, 1}, {{0.6f, 2.4f, 1.0f, 2.3f}});
    Wall(walls, outside, "SouthWall", {0, -1}, {{1.8f, 2.8f, 0.0f, 2.2f}, {-2.2f, -0.4f, 1.2f, 2.3f}});
    Wall(walls, outside, "EastWall", {1, 0}, {{-0.3f, 1.3f, 1.0f, 2.3f}});
    Wall(walls, outside, "WestWall", {-1, 0}, {});
    // Centre and size repeat the opening cut above: x from 0.6 to 2.4 and y from 1.0 to 2.3 give
    // centre (1.5, 1.65) and size 1.8 by 1.3. Change an opening and its window together.
    WindowIn(house, "NorthWindow", {1.5f, 1.65f, kHalfZ}, 0, 1.8f, 1.3f);
    WindowIn(house, "EastWindow", {kHalfX, 1.65f, 0.5f}, 90, 1.6f, 1.3f);
    WindowIn(house, "SouthWindow", {-1.3f, 1.75f, -kHalfZ}, 180, 1.8f, 1.1f);
    return outside;
}

void BuildSkirting(GameObject& house) {
    GameObject& skirting = Group(house, "Skirting", {0, 0, 0});
    const float h = 0.1f, d = 0.02f;
    // Shifting by d / 2 keeps the strip inside the room with its back against the wall.
    Part(skirting, "North", Shape::Box, {0, h / 2, kHalfZ - d / 2}, {2 * kHalfX, h, d}, kTrim);
    Part(skirting, "West", Shape::Box, {-kHalfX + d / 2, h / 2, 0}, {d, h, 2 * kHalfZ}, kTrim);
    Part(skirting, "East", Shape::Box, {kHalfX - d / 2, h / 2, 0}, {d, h, 2 * kHalfZ}, kTrim);
    // Runs from the west wall to the door opening at x = 1.8: width 5.8, centred at -1.1.
    Part(skirting, "SouthWest", Shape::Box, {(-kHalfX + 1.8f) / 2, h / 2, -kHalfZ + d / 2},
         {kHalfX + 1.8f, h, d}, kTrim);
}

void BuildDoor(GameObject& house) {
    // Centred on the door opening (1.8 to 2.8) and in the wall's thickness. The bars lie just
    // outside the opening, with inner edges 0.5 from the centre, so the full width stays free; the
    // extra 0.04 of depth shows 0.02 past each wall face.
    GameObject& frame = Group(house, "DoorFrame", {2.3f, 0, -kHalfZ - kThick / 2});
    Part(frame, "Top", Shape::Box, {0, 2.23f, 0}, {1.12f, 0.06f, kThick + 0.04f}, kFrame);
    Part(frame, "Left", Shape::Box, {-0.53f, 1.1f, 0}, {0.06f, 2.2f, kThick + 0.04f}, kFrame);
    Part(frame, "Right", Shape::Box, {0.53f, 1.1f, 0}, {0.06f, 2.2f, kThick + 0.04f}, kFrame);
    // Standing open toward the yard, so the way out is free.
    GameObject& door = Group(house, "Door", {1.8f, 0, -kHalfZ - kThick}, {0, 105, 0});
    // The group's origin is the hinge, at the opening's west edge, so the leaf extends from x =
    // 0.02 to 0.98 and the group's yaw swings it about that edge.
    Solid(door, "Leaf", {0.5f, 1.08f, -0.025f}, {0.96f, 2.14f, 0.05f}, kDoor);
    Part(door, "Handle", Shape::Sphere, {0.85f, 1.0f, -0.07f}, {0.06f, 0.06f, 0.06f}, kBrass);
    // The leaf's face is at z = -0.05; the panel reaches from -0.045 to -0.065, sunk in slightly
    // so that the two faces do not coincide and flicker.
    Part(door, "Panel", Shape::Box, {0.5f, 1.45f, -0.055f}, {0.7f, 0.8f, 0.02f}, Look{Rgb(118, 78, 52)});
    GameObject& mat = Part(house, "Doormat", Shape::Box, {2.3f, 0.005f, -3.0f}, {0.9f, 0.01f, 0.55f},
                           Look{Rgb(120, 96, 70), "pattern:fabric", {3, 2}});
    mat.layer = kGroundLayer;
}

void BuildFloorAndCeiling(GameObject& house) {
    // The top face is at y = 0, the level all other heights are measured from, and the slab runs
    // out under the walls.
    GameObject& floor = Solid(house, "Floor", {0, -0.1f, 0},
                              {2 * kHalfX + 2 * kThick, 0.2f, 2 * kHalfZ + 2 * kThick}, kFloor);
    floor.layer = kGroundLayer;
    // Fills y from 3.0 to 3.12, which is where the roof group begins.
    Solid(house, "Ceiling", {0, kHeight + 0.06f, 0},
          {2 * kHalfX + 2 * kThick, 0.12f, 2 * kHalfZ + 2 * kThick}, kCeiling);
    GameObject& lamp = Group(house, "CeilingLamp", {0, kHeight, 0.2f});
    Part(lamp, "Cord", Shape::Cylinder, {0, -0.2f, 0}, {0.015f, 0.2f, 0.015f},
         Look{Rgb(60, 60, 60), "", {1, 1}, 0, false});
    Part(lamp, "Shade", Shape::Cylinder, {0, -0.45f, 0}, {0.5f, 0.07f, 0.5f},
         Look{Rgb(250, 214, 150), "", {1, 1}, 0, false});
    Part(lamp, "Bulb", Shape::Sphere, {0, -0.55f, 0}, {0.22f, 0.16f, 0.22f}, kLampShade);
    // The light hangs at y = 2.3, under the bulb. The farthest floor corner is about 5.9 away,
    // within the range of 7.5.
    auto& light = Group(lamp, "Light", {0, -0.7f, 0}).AddComponent<engine::Lamp>();
    light.color = {1.0f, 0.82f, 0.6f};
    light.intensity = 0.85f;
    light.range = 7.5f;
}

void BuildRoof(GameObject& house) {
    GameObject& roof = Group(house, "Roof", {0, kHeight + 0.12f, 0});
    // The span is the room's half-width plus 0.6, which puts the eaves 0.4 beyond the wall's outer
    // face. Slope length and angle follow from span and rise: about 4.81 and 16.9 degrees.
    const float halfSpan = kHalfX + 0.6f, rise = 1.4f;
    const float slope = std::sqrt(halfSpan * halfSpan + rise * rise);
    const float angle = glm::degrees(std::atan2(rise, halfSpan));
    // Centred halfway along the slope, the slab runs from the ridge at (0, 1.4) down to the eave
    // at (4.6, 0). The negative angle lowers its east end; the west slab mirrors it.
    Part(roof, "East", Shape::Box, {halfSpan / 2, rise / 2, 0}, {slope, 0.14f, 2 * kHalfZ + 1.2f}, kRoof,
         {0, 0, -angle});
    Part(roof, "West", Shape::Box, {-halfSpan / 2, rise / 2, 0}, {slope, 0.14f, 2 * kHalfZ + 1.2f}, kRoof,
         {0, 0, angle});
    for (float z : {-kHalfZ - kThick / 2, kHalfZ + kThick / 2})
        for (int step = 0; step < 14; ++step) {  // the gables, as stacked boards narrowing to the ridge
            // Each board is 0.1 high and takes its width at mid-height: 8.1 for the lowest, 0.3
            // for the topmost. The 0.01 added to the height below makes neighbours overlap.
            const float y = (step + 0.5f) * rise / 14;
            const float width = 2 * (kHalfX + kThick) * (1.0f - (step + 0.5f) / 14);
            Part(roof, z > 0 ? "GableNorth" : "GableSouth", Shape::Box, {0, y, z},
                 {width, rise / 14 + 0.01f, kThick}, kSiding);
        }
    // Turned to lie along z. Its kHalfZ + 0.6 is half the slabs' depth of 2 * kHalfZ + 1.2, so
    // change both together.
    Part(roof, "Ridge", Shape::Cylinder, {0, rise + 0.04f, 0}, {0.16f, kHalfZ + 0.6f, 0.16f}, kRoofRidge,
         {90, 0, 0});
}

}  // namespace

// Outside the walls' boards: a stone base, corner posts, a lamp over the door and
// flower boxes under the windows.
void BuildOutside(GameObject& outside) {
    // The walls' outer faces, 4.2 and 3.7; the boards take up the next 0.03.
    const float ox = kHalfX + kThick, oz = kHalfZ + kThick;
    for (float x : {-ox, ox})
        for (float z : {-oz, oz})
            Part(outside, "CornerPost", Shape::Box, {x, 1.5f, z}, {0.16f, 3.0f, 0.16f}, kTrim);
    Part(outside, "BaseNorth", Shape::Box, {0, 0.12f, oz + 0.04f}, {2 * ox + 0.1f, 0.24f, 0.08f}, kStoneBase);
    Part(outside, "BaseWest", Shape::Box, {-ox - 0.04f, 0.12f, 0}, {0.08f, 0.24f, 2 * oz + 0.1f}, kStoneBase);
    Part(outside, "BaseEast", Shape::Box, {ox + 0.04f, 0.12f, 0}, {0.08f, 0.24f, 2 * oz + 0.1f}, kStoneBase);
    // Ends at x = 1.75, just short of the door opening, so the base does not cross the way out.
    Part(outside, "BaseSouth", Shape::Box, {(-ox + 1.75f) / 2, 0.12f, -oz - 0.04f},
         {ox + 1.75f, 0.24f, 0.08f}, kStoneBase);
    GameObject& porch = Group(outside, "PorchLamp", {2.3f, 2.45f, -oz - 0.05f});
    Part(porch, "Bracket", Shape::Box, {0, 0, -0.05f}, {0.06f, 0.06f, 0.12f}, Look{Rgb(50, 50, 54)});
    Part(porch, "Glass", Shape::Sphere, {0, -0.05f, -0.12f}, {0.14f, 0.18f, 0.14f},
         Look{Rgb(255, 230, 170), "", {1, 1}, 0, false, false});
    const Look box{Rgb(140, 96, 64), "pattern:planks", {2, 1}};
    const Look soil{Rgb(96, 70, 48)};
    const std::array<glm::vec4, 3> petals{Rgb(250, 120, 150), Rgb(255, 214, 90), Rgb(250, 250, 250)};
    // Centred under the north window. At 0.16 out and 0.24 deep, its back stays 0.01 clear of the
    // boards. The east box is turned by 90 so that its length follows the wall.
    GameObject& northBox = Group(outside, "FlowerBoxNorth", {1.5f, 0.92f, oz + 0.16f});
    GameObject& eastBox = Group(outside, "FlowerBoxEast", {ox + 0.16f, 0.92f, 0.5f}, {0, 90, 0});
    for (GameObject* flowers : {&northBox, &eastBox}) {
        Part(*flowers, "Box", Shape::Box, {0, 0, 0}, {1.7f, 0.2f, 0.24f}, box);
        Part(*flowers, "Soil", Shape::Box, {0, 0.1f, 0}, {1.6f, 0.02f, 0.2f}, soil);
        // Seven plants from -0.72 to 0.72, centred in the box, with the three petal colours
        // repeating in turn.
        for (int i = 0; i < 7; ++i) {
            Part(*flowers, "Leaves", Shape::Sphere, {-0.72f + i * 0.24f, 0.16f, 0}, {0.2f, 0.14f, 0.16f},
                 Look{Rgb(80, 150, 70)});
            Part(*flowers, "Bloom", Shape::Sphere, {-0.72f + i * 0.24f, 0.25f, 0}, {0.09f, 0.08f, 0.09f},
                 Look{petals[i % 3]});
        }
    }
    GameObject& step =
        Solid(outside, "DoorStep", {2.3f, -0.01f, -oz - 0.35f}, {1.3f, 0.04f, 0.6f}, kStoneBase);
    // The step shares the ground layer with the floor and the doormat.
    step.layer = kGroundLayer;
}

// BuildOutside needs the group that BuildWalls returns, so the walls come first; the other parts
// depend only on the shared sizes.
void BuildShell(GameObject& house) {
    BuildFloorAndCeiling(house);
    BuildOutside(BuildWalls(house));
    BuildSkirting(house);
    BuildDoor(house);
    BuildRoof(house);
}

}  // namespace house
