// The house: one room with a door to the yard. Plan, in metres (left-handed, Y up, +Z north):
//
//   inside  x -4..4, z -3.5..3.5, floor top y = 0, ceiling y = 3 (walls 0.2 thick outside that)
//   north wall (z 3.5): the desk with the laptop at x -1.2, a window at x 0.6..2.4
//   east wall (x 4): the kitchen corner (south), the fridge's place, a window, the exercise bike (north)
//   south wall (z -3.5): the door at x 1.8..2.8, opening onto the yard; a window over the sofa
//   west wall (x -4): the bed's place (south-west corner, where the makeshift bed lies), the bookshelf
//
// Places the player uses (empty objects):
//   "PlayerSpawn"     (0, 0, -1.2), facing north (yaw 0): where the player's body stands at start; the
//                     body's origin is on the floor, so the eye (1.592 above it) looks across the room
//                     at the desk.
//   "WatchScreenPos"  under the laptop's lid, 0.21 in front of the screen and facing it, a little above
//                     its middle (pitched down 12 degrees with the lid): the seated view, in which the
//                     screen fills the lower 86 % of a 60-degree view and the stand-up button the rest.
// The laptop "Laptop" (tag "Laptop") stands on the desk at (-1.2, 0.76, 3.0); its screen quad
// "LaptopScreen" shows the canvas "ScreenCanvas" and takes touches while the player is seated.
// "Parcels" (0.8, 0, 0.9), on the floor between the spawn and the bike: where the parcels stand
// (HouseParcels.cpp).
// Layers and tags: HouseLayers.h; the product and prize objects: HouseProducts.cpp; the yard and the
// outdoor food: Yard.cpp.
#include "platform/base/Log.h"
#include "player/SimpleBedControl.h"
#include "shops/PackageManager.h"
#include "scene/GameScene.h"
#include "scene/House.h"
#include "scene/HouseBuilder.h"

namespace {

constexpr int kBedProduct = 3;

// The makeshift bed gives way once the real bed (product 3) stands on its place.
void LetTheBedReplaceTheMakeshiftOne(engine::GameObject& house, const engine::GameObject& products) {
    engine::Transform* simpleBed = house.transform().Find("SimpleBed");
    const auto& productChildren = products.transform().children();
    if (!simpleBed || productChildren.size() <= kBedProduct) {
        engine::LogError("The room has no makeshift bed or no bed product; the makeshift bed stays for good");
        return;
    }
    simpleBed->gameObject().AddComponent<SimpleBedControl>().bed =
        &productChildren[kBedProduct]->gameObject();
}

}  // namespace

RoomParts BuildRoom(engine::Scene& scene) {
    RoomParts parts;
    engine::GameObject& house = house::Group(scene, "House", {0, 0, 0});
    house::BuildShell(house);
    parts.watchScreenPos = &house::BuildFurniture(house);
    const house::ProductHolders products = house::BuildProducts(house);
    parts.productObjects = products.products;
    parts.prizeObjects = products.prizes;
    parts.foods = products.foods;
    parts.parcels = &house::BuildParcels(house).gameObject();
    LetTheBedReplaceTheMakeshiftOne(house, *products.products);
    parts.playerSpawn = &house::Group(house, "PlayerSpawn", {0, 0, -1.2f});
    for (FoodControl* food : house::BuildYard(scene)) parts.foods.push_back(food);
    return parts;
}
