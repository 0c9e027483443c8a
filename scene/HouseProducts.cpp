// The room objects of the goods shop's products and of the two fan prizes. Each waits hidden until
// the game shows it (the product owned, the prize collected). "ProductObjects" has one child per
// product ID, in ID order; product 10 (a battery recharge) has no object, only an empty place holder:
//   0 ring light (desk)        1 microphone (desk)      2 bookshelf (west wall)   3 bed (south-west corner)
//   4 fridge (east wall)       5 bread   6 apples   7 fried chicken   8 cola   9 milk    (in the fridge)
//   10 none                    11 power bank (desk)     12 solar panel (yard, by the door)
//   13 figurines, 14 comics (on the bookshelf)          15 cake   16 instant noodles   17 watermelon (fridge)
// The fridge's door (tag "Fridge", with its FridgeControl and the collider that the interaction ray
// meets) swings about its own local Z axis, which its hinge points upward; the food (tag "Food") stands
// on the fridge's shelves. The bed (tag "Bed") has its lying place as child 1.
#include <array>
#include <string>

#include "player/FoodControl.h"
#include "player/FridgeControl.h"
#include "scene/House.h"
#include "scene/HouseBuilder.h"
#include "scene/HouseLayers.h"

namespace house {
using engine::GameObject;
namespace {

const Look kWhite{Rgb(244, 242, 236)};
const Look kPlastic{Rgb(62, 64, 72), "", {1, 1}, 0.4f};
const Look kMetal{Rgb(168, 172, 178), "", {1, 1}, 0.6f};
const Look kShelfWood{Rgb(150, 104, 68), "pattern:planks", {1, 1}};
const Look kFridgeWhite{Rgb(236, 240, 244), "", {1, 1}, 0.5f};

void MakeInteractable(GameObject& object, const std::string& tag) {
    object.tag = tag;
    object.layer = kInteractableLayer;
}

GameObject& RingLight(GameObject& products) {
    GameObject& light = Group(products, "RingLight", {-0.45f, 0.76f, 3.25f}, {0, -20, 0});
    Part(light, "Base", Shape::Cylinder, {0, 0.01f, 0}, {0.16f, 0.01f, 0.16f}, kPlastic);
    Part(light, "Pole", Shape::Cylinder, {0, 0.25f, 0}, {0.02f, 0.25f, 0.02f}, kPlastic);
    Part(light, "Ring", Shape::Cylinder, {0, 0.62f, 0}, {0.34f, 0.015f, 0.34f},
         Look{Rgb(255, 250, 236), "", {1, 1}, 0, false, false}, {90, 0, 0});
    Part(light, "Hole", Shape::Cylinder, {0, 0.62f, 0}, {0.26f, 0.02f, 0.26f}, kPlastic, {90, 0, 0});
    return light;
}

GameObject& Microphone(GameObject& products) {
    GameObject& mic = Group(products, "Microphone", {-1.7f, 0.76f, 2.95f}, {0, 25, 0});
    Part(mic, "Base", Shape::Cylinder, {0, 0.01f, 0}, {0.12f, 0.01f, 0.12f}, kPlastic);
    Part(mic, "Stand", Shape::Cylinder, {0, 0.1f, 0}, {0.02f, 0.1f, 0.02f}, kMetal);
    Part(mic, "Head", Shape::Capsule, {0, 0.26f, 0}, {0.06f, 0.08f, 0.06f},
         Look{Rgb(40, 40, 44), "pattern:fabric", {2, 2}, 0.3f});
    return mic;
}

GameObject& Bookshelf(GameObject& products) {
    GameObject& shelf = Group(products, "Bookshelf", {-3.8f, 0, 0.9f}, {0, -90, 0});
    Part(shelf, "Back", Shape::Box, {0, 0.9f, 0.16f}, {1.0f, 1.8f, 0.02f}, kShelfWood);
    for (float x : {-0.49f, 0.49f})
        Part(shelf, "Side", Shape::Box, {x, 0.9f, 0}, {0.02f, 1.8f, 0.34f}, kShelfWood);
    for (int i = 0; i < 5; ++i)
        Part(shelf, "Board", Shape::Box, {0, 0.02f + i * 0.44f, 0}, {0.98f, 0.03f, 0.34f}, kShelfWood);
    const std::array<glm::vec4, 5> covers{Rgb(200, 80, 70), Rgb(80, 130, 190), Rgb(230, 200, 90),
                                          Rgb(110, 170, 110), Rgb(170, 110, 170)};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 9; ++i)
            Part(shelf, "Book", Shape::Box, {-0.4f + i * 0.05f, 0.16f + row * 0.88f + (i % 3) * 0.005f, 0},
                 {0.04f, 0.24f - (i % 4) * 0.02f, 0.22f}, Look{covers[(i + row * 2) % covers.size()]});
    Blocker(shelf, {1.0f, 1.8f, 0.35f}, {0, 0.9f, 0});
    return shelf;
}

GameObject& Bed(GameObject& products) {
    GameObject& bed = Group(products, "Bed", {-3.35f, 0, -2.4f});
    MakeInteractable(bed, "Bed");
    GameObject& model = Group(bed, "Model", {0, 0, 0});
    Group(bed, "LiePlace", {0, 0.62f, 0.85f}, {-90, 0, 0});
    const Look frame{Rgb(150, 104, 70), "pattern:planks", {1, 1}};
    Part(model, "Frame", Shape::Box, {0, 0.18f, 0}, {1.1f, 0.24f, 2.1f}, frame);
    Part(model, "Mattress", Shape::Box, {0, 0.38f, 0.02f}, {1.0f, 0.18f, 1.98f}, kWhite);
    Part(model, "Duvet", Shape::Box, {0, 0.48f, 0.3f}, {1.04f, 0.06f, 1.4f},
         Look{Rgb(110, 150, 210), "pattern:fabric", {3, 4}});
    Part(model, "DuvetFold", Shape::Box, {0, 0.5f, -0.36f}, {1.04f, 0.08f, 0.16f},
         Look{Rgb(240, 240, 250), "pattern:fabric", {3, 1}});
    Part(model, "Pillow", Shape::Capsule, {0, 0.53f, -0.72f}, {0.2f, 0.35f, 0.2f}, kWhite, {0, 0, 90});
    Part(model, "Headboard", Shape::Box, {0, 0.5f, -1.07f}, {1.1f, 1.0f, 0.06f}, frame);
    for (float x : {-0.5f, 0.5f})
        for (float z : {-1.0f, 1.0f})
            Part(model, "Leg", Shape::Box, {x, 0.04f, z}, {0.08f, 0.08f, 0.08f}, frame);
    Blocker(bed, {1.1f, 0.6f, 2.1f}, {0, 0.3f, 0});
    return bed;
}

// The fridge stands against the east wall, its front toward the room (-X). The door hangs on the
// right of the front as seen from the room; a turn of -120 degrees about the hinge swings it open.
GameObject& Fridge(GameObject& products) {
    GameObject& fridge = Group(products, "Fridge", {3.62f, 0, -1.65f}, {0, 90, 0});
    const float w = 0.7f, h = 1.7f, d = 0.65f;
    Part(fridge, "BackPanel", Shape::Box, {0, h / 2, d / 2 - 0.02f}, {w, h, 0.04f}, kFridgeWhite);
    for (float x : {-w / 2 + 0.02f, w / 2 - 0.02f})
        Part(fridge, "Side", Shape::Box, {x, h / 2, 0}, {0.04f, h, d}, kFridgeWhite);
    Part(fridge, "TopPanel", Shape::Box, {0, h - 0.02f, 0}, {w, 0.04f, d}, kFridgeWhite);
    Part(fridge, "BottomPanel", Shape::Box, {0, 0.06f, 0}, {w, 0.12f, d}, kFridgeWhite);
    Part(fridge, "Inside", Shape::Box, {0, h / 2, d / 2 - 0.05f}, {w - 0.1f, h - 0.2f, 0.01f},
         Look{Rgb(214, 232, 240), "", {1, 1}, 0, false, false});
    for (float y : {0.55f, 0.95f, 1.35f})
        Part(fridge, "Shelf", Shape::Box, {0, y, 0.02f}, {w - 0.08f, 0.015f, d - 0.1f},
             Look{Rgb(220, 236, 244, 170)});
    Blocker(fridge, {w, h, d}, {0, h / 2, 0});
    // Hinge: local Z points up, so a turn about Z swings the door about the vertical.
    GameObject& hinge = Group(fridge, "DoorHinge", {w / 2, 0, -d / 2}, {-90, 0, 0});
    GameObject& door = Group(hinge, "FridgeDoor", {0, 0, 0});
    MakeInteractable(door, "Fridge");
    door.AddComponent<FridgeControl>();
    GameObject& leaf = Group(door, "Leaf", {0, 0, 0}, {90, 0, 0});  // back to the fridge's own axes
    const glm::vec3 panelCenter{-w / 2, h / 2 + 0.03f, -0.03f}, panelSize{w, h - 0.06f, 0.06f};
    Part(leaf, "Panel", Shape::Box, panelCenter, panelSize, kFridgeWhite);
    // The door itself carries the panel's collider, so that the interaction ray meets the tagged object.
    // In the door's axes the leaf's (x, y, z) is (x, -z, y).
    Blocker(door, {panelSize.x, panelSize.z, panelSize.y}, {panelCenter.x, -panelCenter.z, panelCenter.y});
    Part(leaf, "Handle", Shape::Box, {-w + 0.08f, h * 0.62f, -0.08f}, {0.03f, 0.4f, 0.03f}, kMetal);
    Part(leaf, "Magnet", Shape::Box, {-w * 0.45f, h * 0.72f, -0.065f}, {0.12f, 0.09f, 0.005f},
         Look{Rgb(250, 200, 90)});
    Part(leaf, "Note", Shape::Box, {-w * 0.3f, h * 0.5f, -0.065f}, {0.14f, 0.18f, 0.003f},
         Look{Rgb(255, 250, 200)});
    return fridge;
}

// A food's look and what eating it gives: at least 30 hunger each, priced 2 to 10 in the shop; a day
// costs about 7.5 hunger, and each point of stamina makes it about 1.5 s longer.
struct FoodLook {
    const char* name;
    Shape shape;
    glm::vec3 size;
    glm::vec4 color;
    FoodValues values;
};

// On the fridge's shelves, in the fridge's frame once it stands at its place.
FoodControl& Food(GameObject& products, const FoodLook& food, glm::vec3 placeInFridge) {
    // The fridge: at (3.62, 0, -1.65), turned 90 degrees, so its +X is world -Z and its +Z world +X.
    const glm::vec3 world{3.62f + placeInFridge.z, placeInFridge.y, -1.65f - placeInFridge.x};
    GameObject& item = Group(products, food.name, world, {0, 90, 0});
    MakeInteractable(item, "Food");
    Part(item, "Model", food.shape, {0, food.size.y / 2, 0}, food.size, Look{food.color, "", {1, 1}, 0.3f});
    Blocker(item, food.size * 1.2f, {0, food.size.y / 2, 0});
    return AddFood(item, food.values);
}

GameObject& PowerBank(GameObject& products) {
    GameObject& bank = Group(products, "PowerBank", {-0.75f, 0.76f, 2.8f}, {0, 15, 0});
    Part(bank, "Body", Shape::Box, {0, 0.012f, 0}, {0.08f, 0.024f, 0.15f},
         Look{Rgb(90, 200, 170), "", {1, 1}, 0.4f});
    Part(bank, "Light", Shape::Box, {0, 0.025f, -0.05f}, {0.04f, 0.003f, 0.01f},
         Look{Rgb(120, 255, 160), "", {1, 1}, 0, false, false});
    return bank;
}

GameObject& SolarPanel(GameObject& products) {
    GameObject& panel = Group(products, "SolarPanel", {0.6f, 0, -4.6f}, {0, 180, 0});
    Part(panel, "Legs", Shape::Box, {0, 0.35f, 0}, {0.06f, 0.7f, 0.06f}, kMetal);
    Solid(panel, "Panel", {0, 0.8f, 0}, {1.3f, 0.04f, 0.8f},
          Look{Rgb(40, 70, 140), "pattern:tiles", {2, 2}, 0.8f}, {-30, 0, 0});
    return panel;
}

GameObject& Figurines(GameObject& products) {
    GameObject& figures = Group(products, "Figurines", {-3.8f, 0.475f, 0.9f}, {0, -90, 0});
    const std::array<glm::vec4, 3> colours{Rgb(250, 120, 150), Rgb(120, 200, 250), Rgb(250, 210, 90)};
    for (int i = 0; i < 3; ++i) {
        const float x = -0.3f + i * 0.3f;
        Part(figures, "Body", Shape::Capsule, {x, 0.08f, 0}, {0.07f, 0.08f, 0.07f},
             Look{colours[i], "", {1, 1}, 0.4f});
        Part(figures, "Head", Shape::Sphere, {x, 0.19f, 0}, {0.08f, 0.08f, 0.08f}, Look{Rgb(255, 226, 200)});
    }
    return figures;
}

GameObject& Comics(GameObject& products) {
    GameObject& comics = Group(products, "Comics", {-3.8f, 1.355f, 0.9f}, {0, -90, 0});
    for (int i = 0; i < 12; ++i)
        Part(comics, "Volume", Shape::Box, {-0.4f + i * 0.04f, 0.1f, 0}, {0.035f, 0.2f, 0.16f},
             Look{i % 2 ? Rgb(240, 90, 80) : Rgb(250, 240, 230)});
    return comics;
}

GameObject& Plaque(GameObject& prizes, const std::string& name, float x, glm::vec4 metal) {
    GameObject& plaque = Group(prizes, name, {x, 2.0f, 3.48f});
    Part(plaque, "Board", Shape::Box, {0, 0, 0}, {0.4f, 0.5f, 0.03f}, Look{Rgb(90, 60, 120)});
    Part(plaque, "Medal", Shape::Cylinder, {0, 0.03f, -0.02f}, {0.24f, 0.01f, 0.24f},
         Look{metal, "", {1, 1}, 0.9f}, {90, 0, 0});
    Part(plaque, "Button", Shape::Box, {0, 0.03f, -0.03f}, {0.08f, 0.06f, 0.01f}, Look{Rgb(255, 80, 110)});
    return plaque;
}

}  // namespace

FoodControl& AddFood(GameObject& item, const FoodValues& values) {
    auto& control = item.AddComponent<FoodControl>();
    control.id = values.productID;
    control.foodName = values.foodName;
    control.recoverHungerAmount = values.hunger;
    control.recoverStaminaAmount = values.stamina;
    return control;
}

ProductHolders BuildProducts(GameObject& house) {
    ProductHolders holders;
    GameObject& products = Group(house, "ProductObjects", {0, 0, 0});
    const std::array<FoodLook, 8> foods{{
        {"Bread", Shape::Capsule, {0.12f, 0.1f, 0.2f}, Rgb(220, 170, 100), {5, "面包", 35, 8}},
        {"Apples", Shape::Sphere, {0.09f, 0.09f, 0.09f}, Rgb(220, 50, 50), {6, "苹果", 30, 6}},
        {"FriedChicken", Shape::Box, {0.16f, 0.1f, 0.12f}, Rgb(236, 160, 60), {7, "炸鸡", 60, 12}},
        {"Cola", Shape::Cylinder, {0.07f, 0.07f, 0.07f}, Rgb(200, 30, 40), {8, "可乐", 30, 25}},
        {"Milk", Shape::Box, {0.08f, 0.2f, 0.08f}, Rgb(250, 250, 255), {9, "牛奶", 35, 20}},
        {"Cake", Shape::Cylinder, {0.18f, 0.05f, 0.18f}, Rgb(250, 200, 220), {15, "蛋糕", 50, 20}},
        {"InstantNoodles", Shape::Cylinder, {0.12f, 0.06f, 0.12f}, Rgb(250, 220, 80), {16, "泡面", 45, 10}},
        {"Watermelon", Shape::Sphere, {0.2f, 0.18f, 0.2f}, Rgb(60, 150, 60), {17, "西瓜", 55, 15}},
    }};
    // Place on the shelves (x across, y up, z depth in the fridge's frame; the front is at -z).
    const std::array<glm::vec3, 8> places{{{-0.15f, 0.135f + 0.0f, 0.0f},
                                           {0.15f, 0.135f, 0.0f},
                                           {-0.15f, 0.565f, 0},
                                           {0.15f, 0.565f, 0},
                                           {-0.15f, 0.965f, 0},
                                           {0.15f, 0.965f, 0},
                                           {-0.15f, 1.365f, 0},
                                           {0.15f, 1.365f, 0}}};
    RingLight(products);
    Microphone(products);
    Bookshelf(products);
    Bed(products);
    Fridge(products);
    for (int i = 0; i < 5; ++i) holders.foods.push_back(&Food(products, foods[i], places[i]));  // 5 to 9
    Group(products, "BatteryRecharge", {0, 0, 0});  // product 10: no object
    PowerBank(products);
    SolarPanel(products);
    Figurines(products);
    Comics(products);
    for (int i = 5; i < 8; ++i) holders.foods.push_back(&Food(products, foods[i], places[i]));  // 15 to 17
    for (engine::Transform* product : products.transform().children()) product->gameObject().SetActive(false);

    GameObject& prizes = Group(house, "PrizeObjects", {0, 0, 0});
    Plaque(prizes, "SilverPlaque", -3.1f, Rgb(210, 214, 222)).SetActive(false);  // 100,000 fans
    Plaque(prizes, "GoldPlaque", -2.5f, Rgb(240, 196, 70)).SetActive(false);     // 1,000,000 fans
    holders.products = &products;
    holders.prizes = &prizes;
    return holders;
}

}  // namespace house
