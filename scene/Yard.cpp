// Outside the house: the grass, a path from the door, the fence around the yard, the barrels with the
// outdoor food (each piece named by its index 0 to 6, directly under an object named "Barrel"), a shed,
// a tool bench, a creek with a small bridge, trees and hills, the sun, and the four fixed scene cameras
// ("camShed" on at start; the player's camera draws over them).
#include <array>
#include <cmath>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "player/FoodControl.h"
#include "player/OutDoorFoodControl.h"
#include "scene/House.h"
#include "scene/HouseBuilder.h"
#include "scene/HouseLayers.h"
#include "scene/SceneCameras.h"

namespace house {
using engine::GameObject;
namespace {

const Look kGrass{Rgb(118, 178, 86), "pattern:grass", {40, 40}};
const Look kFenceWood{Rgb(176, 130, 86), "pattern:planks", {1, 0.2f}};
const Look kBarrelWood{Rgb(150, 96, 56), "pattern:planks", {2, 1}};
const Look kIron{Rgb(80, 80, 86), "", {1, 1}, 0.5f};
const Look kStone{Rgb(168, 164, 156), "pattern:dirt", {1, 1}};
const Look kBark{Rgb(110, 80, 56), "pattern:bark", {1, 2}};
const Look kLeaves{Rgb(84, 150, 70), "pattern:grass", {2, 2}};
const Look kHill{Rgb(120, 170, 92), "pattern:grass", {8, 8}, 0, false};
const Look kWater{Rgb(90, 160, 210, 210), "", {1, 1}, 0.9f, false};

// The yard inside the fence.
constexpr float kWest = -13, kEast = 13, kSouth = -16, kNorth = 9;

// The ground box is 0.2 thick around y -0.12, so its top lies at -0.02. The stones and the creek's
// water, placed around y 0.01, therefore show above it instead of sharing its surface.
void BuildGround(GameObject& yard) {
    GameObject& ground = Solid(yard, "Ground", {0, -0.12f, 0}, {120, 0.2f, 120}, kGrass);
    ground.layer = kGroundLayer;
    // The stones swing from side to side as they lead south: the first lies at x 2.1, z -4.3, the
    // second at x 2.55, z -5.1, and each is turned 30 degrees further than the last.
    for (int i = 0; i < 6; ++i) {  // stepping stones from the door
        GameObject& stone =
            Part(yard, "Stone", Shape::Cylinder, {2.3f + (i % 2 ? 0.25f : -0.2f), 0.01f, -4.3f - i * 0.8f},
                 {0.6f, 0.02f, 0.5f}, kStone, {0, i * 30.0f, 0});
        // Stones share the ground's layer, so whatever selects by that layer treats them as ground
        // too.
        stone.layer = kGroundLayer;
    }
}

// One side of the fence: posts every 2 m and two rails, blocking along its whole length.
void FenceSide(GameObject& fence, const std::string& name, glm::vec3 from, glm::vec3 to) {
    // The group stands at `from` and is turned so that its local z axis runs along the side; the
    // pieces below need only a distance along z. A side heading east, with span (26, 0, 0), gets a
    // yaw of 90 degrees.
    const glm::vec3 span = to - from;
    const float length = glm::length(span);
    const float yaw = glm::degrees(std::atan2(span.x, span.z));
    GameObject& side = Group(fence, name, from, {0, yaw, 0});
    // The number of gaps, rounded down; the posts are then spread evenly so that the last one
    // stands exactly at `to`. The west side is 25 long: 12 gaps of about 2.08 and 13 posts. A side
    // must be at least 2 long, since this number is a divisor below.
    const int posts = static_cast<int>(length / 2.0f);
    for (int i = 0; i <= posts; ++i)
        Part(side, "Post", Shape::Box, {0, 0.5f, i * length / posts}, {0.1f, 1.0f, 0.1f}, kFenceWood);
    for (float y : {0.4f, 0.8f})
        Part(side, "Rail", Shape::Box, {0, y, length / 2}, {0.05f, 0.1f, length}, kFenceWood);
    // The group's origin is the side's start, so the box is centred half the length along. It
    // reaches 1.2 high, a little over the posts.
    Blocker(side, {0.2f, 1.2f, length}, {0, 0.6f, length / 2});
}

// The sides run round the yard, each starting where the one before ended, except at the lane:
// there the fence stops at x 2.8 and resumes at x 1.0, leaving 1.8 open with no blocker.
void BuildFence(GameObject& yard) {
    GameObject& fence = Group(yard, "Fences", {0, 0, 0});
    FenceSide(fence, "FenceWest", {kWest, 0, kSouth}, {kWest, 0, kNorth});
    FenceSide(fence, "FenceNorth", {kWest, 0, kNorth}, {kEast, 0, kNorth});
    FenceSide(fence, "FenceEast", {kEast, 0, kNorth}, {kEast, 0, kSouth});
    FenceSide(fence, "FenceSouthWest", {kEast, 0, kSouth}, {2.8f, 0, kSouth});  // a gap for the lane
    FenceSide(fence, "FenceSouthEast", {1.0f, 0, kSouth}, {kWest, 0, kSouth});
}

// A piece of outdoor food, of a shop product's kind: at least 40 hunger and at most 10 stamina each, so
// that the seven carry a player (about 7.5 hunger a day) well past the first income.
struct OutdoorFood {
    const char* kind;
    Shape shape;
    glm::vec3 size;
    glm::vec4 color;
    FoodValues values;
};

// A barrel; the food lying on its lid is its direct child, named by its outdoor index. `pieces` gets the
// food by outdoor index.
void Barrel(GameObject& yard, glm::vec3 at, std::initializer_list<int> foodIndices,
            std::vector<FoodControl*>& pieces) {
    static const std::array<OutdoorFood, 7> kFood{{
        {"apple", Shape::Sphere, {0.1f, 0.1f, 0.1f}, Rgb(220, 50, 50), {6, "苹果", 40, 4}},
        {"apple", Shape::Sphere, {0.1f, 0.1f, 0.1f}, Rgb(230, 80, 40), {6, "苹果", 40, 4}},
        {"apple", Shape::Sphere, {0.1f, 0.1f, 0.1f}, Rgb(200, 40, 60), {6, "苹果", 40, 4}},
        {"bread", Shape::Capsule, {0.12f, 0.1f, 0.2f}, Rgb(220, 170, 100), {5, "面包", 50, 6}},
        {"bread", Shape::Capsule, {0.12f, 0.1f, 0.2f}, Rgb(210, 160, 90), {5, "面包", 50, 6}},
        {"milk", Shape::Box, {0.08f, 0.2f, 0.08f}, Rgb(250, 250, 255), {9, "牛奶", 45, 10}},
        {"cola", Shape::Cylinder, {0.07f, 0.07f, 0.07f}, Rgb(200, 30, 40), {8, "可乐", 40, 10}},
    }};
    GameObject& barrel = Group(yard, "Barrel", at);
    Part(barrel, "Staves", Shape::Cylinder, {0, 0.45f, 0}, {0.6f, 0.45f, 0.6f}, kBarrelWood);
    for (float y : {0.15f, 0.75f})
        Part(barrel, "Hoop", Shape::Cylinder, {0, y, 0}, {0.62f, 0.025f, 0.62f}, kIron);
    Part(barrel, "Lid", Shape::Cylinder, {0, 0.905f, 0}, {0.56f, 0.005f, 0.56f}, Look{Rgb(170, 116, 70)});
    Blocker(barrel, {0.6f, 0.9f, 0.6f}, {0, 0.45f, 0});
    float x = -0.12f * (static_cast<float>(foodIndices.size()) - 1);
    for (int index : foodIndices) {
        const OutdoorFood& food = kFood[index];
        GameObject& item = Group(barrel, std::to_string(index), {x, 0.91f, 0}, {0, index * 40.0f, 0});
        item.tag = "Food";
        item.layer = kInteractableLayer;
        Part(item, food.kind, food.shape, {0, food.size.y / 2, 0}, food.size,
             Look{food.color, "", {1, 1}, 0.3f});
        Blocker(item, food.size * 1.3f, {0, food.size.y / 2, 0});
        pieces[index] = &AddFood(item, food.values);
        x += 0.24f;
    }
}

// The barrels carry the outdoor food's control: it is active at start-up and takes part in saving.
std::vector<FoodControl*> BuildBarrels(GameObject& yard) {
    GameObject& barrels = Group(yard, "Barrels", {0, 0, 0});
    std::vector<FoodControl*> pieces(7, nullptr);
    Barrel(barrels, {4.9f, 0, -4.6f}, {0, 1}, pieces);
    Barrel(barrels, {5.7f, 0, -4.1f}, {2}, pieces);
    Barrel(barrels, {-6.0f, 0, -8.0f}, {3, 4}, pieces);
    Barrel(barrels, {8.5f, 0, 5.0f}, {5, 6}, pieces);
    auto& outdoor = barrels.AddComponent<OutDoorFoodControl>();
    for (FoodControl* piece : pieces) outdoor.foodOutside.emplace_back(&piece->gameObject());
    return pieces;
}

// The turn is taken from the position, so trees differ yet come out the same on each run: x -8
// gives -136 degrees. Every measure is multiplied by the scale, which keeps the crown on the
// trunk. Only the trunk gets a blocker, leaving the space under the crown open.
void Tree(GameObject& yard, glm::vec3 at, float scale) {
    GameObject& tree = Group(yard, "Tree", at, {0, at.x * 17.0f, 0});
    Part(tree, "Trunk", Shape::Cylinder, {0, 1.2f * scale, 0}, glm::vec3(0.35f, 1.2f, 0.35f) * scale, kBark);
    Part(tree, "Crown", Shape::Sphere, {0, 3.0f * scale, 0}, glm::vec3(2.6f, 2.2f, 2.6f) * scale, kLeaves);
    Part(tree, "CrownTop", Shape::Sphere, {0.3f * scale, 3.9f * scale, 0.2f * scale},
         glm::vec3(1.6f, 1.4f, 1.6f) * scale, Look{Rgb(104, 170, 80), "pattern:grass", {2, 2}});
    Blocker(tree, {0.5f * scale, 2.4f * scale, 0.5f * scale}, {0, 1.2f * scale, 0});
}

void BuildShed(GameObject& yard) {
    GameObject& shed = Group(yard, "Shed", {-9.0f, 0, -11.0f}, {0, 20, 0});
    const Look planks{Rgb(140, 100, 70), "pattern:planks", {2, 2}};
    Solid(shed, "Body", {0, 1.1f, 0}, {2.6f, 2.2f, 2.0f}, planks);
    Part(shed, "Roof", Shape::Box, {0, 2.3f, 0}, {3.0f, 0.15f, 2.4f},
         Look{Rgb(90, 96, 104), "pattern:tiles", {2, 2}}, {0, 0, 8});
    // The body's front is at z -1.0; the door's outer face, at -1.03, stands just clear of it so
    // that the two surfaces don't flicker.
    Part(shed, "Door", Shape::Box, {0.4f, 0.95f, -1.01f}, {0.9f, 1.8f, 0.04f}, Look{Rgb(110, 150, 120)});
    // The bench hangs under the yard, not the shed, so its place and turn do not follow the
    // shed's.
    GameObject& bench = Group(yard, "ToolBench", {-5.0f, 0, -12.5f}, {0, -10, 0});
    Solid(bench, "Top", {0, 0.85f, 0}, {1.8f, 0.08f, 0.7f}, planks);
    for (float x : {-0.8f, 0.8f}) Part(bench, "Leg", Shape::Box, {x, 0.4f, 0}, {0.08f, 0.8f, 0.6f}, planks);
    // Stands on the bench: the top's upper face is at 0.85 + 0.04 = 0.89, and so is the toolbox's
    // underside.
    Part(bench, "Toolbox", Shape::Box, {-0.4f, 1.0f, 0}, {0.5f, 0.22f, 0.25f},
         Look{Rgb(200, 60, 50), "", {1, 1}, 0.4f});
    Part(bench, "Saw", Shape::Box, {0.4f, 0.9f, 0.05f}, {0.6f, 0.01f, 0.15f}, kIron, {0, 20, 0});
}

// The water is 3 wide around z 12, from 10.5 to 13.5, beyond the north fence at z 9.
void BuildCreek(GameObject& yard) {
    GameObject& creek = Group(yard, "Creek", {0, 0, 12.0f});
    Part(creek, "Water", Shape::Box, {0, 0.01f, 0}, {120, 0.02f, 3.0f}, kWater);
    GameObject& bridge = Group(creek, "Bridge", {-2.0f, 0, 0});
    // Nine planks 0.4 deep at a step of 0.45 leave gaps of 0.05 and reach from -2.0 to 2.0, half a
    // unit past the water on both banks.
    for (int i = 0; i < 9; ++i)
        Part(bridge, "Plank", Shape::Box, {0, 0.12f, -1.8f + i * 0.45f}, {1.4f, 0.06f, 0.4f}, kFenceWood);
    for (float x : {-0.7f, 0.7f})
        Part(bridge, "Rail", Shape::Box, {x, 0.6f, 0}, {0.08f, 0.08f, 3.8f}, kFenceWood);
}

// In each entry the first three numbers are the centre and the fourth a size that scales all the
// axes: 30 gives a sphere 66 wide, 21 high and 60 deep. The centres lie at y 0, so just the upper
// half rises above the ground.
void BuildHills(GameObject& yard) {
    GameObject& hills = Group(yard, "Hills", {0, 0, 0});
    const std::array<glm::vec4, 7> placed{{{-40, 0, 55, 30},
                                           {10, 0, 70, 40},
                                           {55, 0, 40, 28},
                                           {70, 0, -20, 34},
                                           {20, 0, -70, 38},
                                           {-45, 0, -50, 32},
                                           {-70, 0, 10, 30}}};
    for (const glm::vec4& h : placed)
        Part(hills, "Hill", Shape::Sphere, glm::vec3(h), {h.w * 2.2f, h.w * 0.7f, h.w * 2.0f}, kHill);
}

void BuildSun(engine::Scene& scene) {
    // From the south-east, high: on the door's side of the house and through the east window.
    GameObject& sun = Group(scene, "Sun", {0, 20, 0}, {50, 310, 0});
    // This light also holds the ambient and sky colours, so a change of its tint is best matched
    // in the four colours below.
    auto& light = sun.AddComponent<engine::Light>();
    light.color = {1.0f, 0.93f, 0.80f};
    light.intensity = 1.05f;
    light.ambientSky = {0.50f, 0.52f, 0.58f};
    light.ambientGround = {0.40f, 0.36f, 0.32f};
    light.skyZenith = {0.30f, 0.54f, 0.90f};
    light.skyHorizon = {0.78f, 0.87f, 0.96f};
}

GameObject& SceneCamera(GameObject& yard, const std::string& name, glm::vec3 at, glm::vec3 euler, bool on) {
    GameObject& object = Group(yard, name, at, euler);
    object.AddComponent<engine::Camera>().depth = -1;
    object.SetActive(on);
    return object;
}

void BuildCameras(GameObject& yard) {
    auto& cameras = yard.AddComponent<SceneCameras>();
    cameras.cameras = {&SceneCamera(yard, "camShed", {-4.0f, 3.0f, -6.0f}, {15, 230, 0}, true),
                       &SceneCamera(yard, "camTools", {-2.5f, 2.0f, -9.0f}, {15, 216, 0}, false),
                       &SceneCamera(yard, "camBridge", {-6.0f, 2.5f, 8.0f}, {12, 45, 0}, false),
                       &SceneCamera(yard, "camFences", {10.0f, 2.5f, -14.0f}, {10, -40, 0}, false)};
}

}  // namespace

std::vector<FoodControl*> BuildYard(engine::Scene& scene) {
    GameObject& yard = Group(scene, "Yard", {0, 0, 0});
    BuildGround(yard);
    BuildFence(yard);
    std::vector<FoodControl*> outdoorFood = BuildBarrels(yard);
    for (glm::vec4 t : {glm::vec4(-8, 0, 4, 1.1f), glm::vec4(7, 0, -9, 1.0f), glm::vec4(10, 0, 2, 0.8f),
                        glm::vec4(-10, 0, -4, 0.9f), glm::vec4(4, 0, 7, 0.7f)})
        Tree(yard, glm::vec3(t), t.w);
    BuildShed(yard);
    BuildCreek(yard);
    BuildHills(yard);
    BuildCameras(yard);
    BuildSun(scene);
    return outdoorFood;
}

}  // namespace house
