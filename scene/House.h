#pragma once
// The house and the yard, one file per part; Room.cpp puts them together and holds the plan.
#include <vector>

#include "platform/scene/Scene.h"

class FoodControl;
class PackageManager;

namespace house {

// Floor, walls with the two windows and the door, ceiling and its lamp, the roof.
void BuildShell(engine::GameObject& house);
// The furniture that is always there: the desk with the laptop, the chair, the makeshift bed, the
// exercise bike, the kitchen corner and the things that make it a home. Returns the seated view's place,
// "WatchScreenPos", in front of the laptop's screen.
engine::GameObject& BuildFurniture(engine::GameObject& house);
// Lets the laptop's screen take touches through the camera while the player is seated.
void MakeSeatedScreen(engine::GameObject& screen);
struct ProductHolders {
    engine::GameObject* products = nullptr;  // "ProductObjects": child i is product i's object
    engine::GameObject* prizes = nullptr;    // "PrizeObjects": the 100,000 and the 1,000,000 fans prize
    std::vector<FoodControl*> foods;         // the food on the fridge's shelves
};
// The objects that appear when a product is owned and the two prizes, all hidden.
ProductHolders BuildProducts(engine::GameObject& house);
// What eating a food gives, as authored: the product it is, its name in the prompt, hunger and stamina.
struct FoodValues {
    int productID;
    const char* foodName;
    int hunger;
    int stamina;
};
// A food's control on `item`, with these values.
FoodControl& AddFood(engine::GameObject& item, const FoodValues& values);
// The parcels' manager on the room's floor, with the parcel template.
PackageManager& BuildParcels(engine::GameObject& house);
// Outside: the ground, fences, barrels with the outdoor food, trees, hills, the shed, the sun and the
// four scene cameras. Returns the outdoor food.
std::vector<FoodControl*> BuildYard(engine::Scene& scene);

}  // namespace house
