#pragma once
// A piece of food in the world, tagged "Food": bought food on the fridge's shelves (a goods-shop product's
// room object) or outdoor food, a child of an object named "Barrel" and named by its outdoor index.
// Eating restores hunger and stamina; bought food becomes buyable again, outdoor food is marked eaten for
// good.
#include <optional>
#include <string>

#include "platform/scene/Component.h"

class AudioManager;
class GoodsShopRecords;
class OutDoorFoodControl;
class PlayerStatus;

class FoodControl : public engine::ComponentOf<FoodControl> {
public:
    static constexpr const char* kBarrelName = "Barrel";

    // Scene values.
    int recoverHungerAmount = 0;
    int recoverStaminaAmount = 0;
    std::string foodName;  // in the interaction's prompt
    int id = 0;            // the goods-shop product this food is; 8 and 9 are drinks
    engine::Ref<GoodsShopRecords> varUduControl;

    bool isDrink = false;  // set before the first frame

    // Found before the first frame.
    PlayerStatus* playerStatus = nullptr;
    AudioManager* audioManager = nullptr;
    OutDoorFoodControl* outDoorFoodControl = nullptr;

    static bool IsDrink(int id) { return id == 8 || id == 9; }
    // The outdoor index of a food object under a "Barrel", read from its name; nothing for bought food or
    // a name that is not a whole number.
    static std::optional<int> OutdoorIndex(const engine::GameObject& food);
    bool IsOutdoor() const;

    // Eats it: the meters, the cue, then the product's flag and record (bought food only), the object
    // hides, and outdoor food is marked eaten.
    void Consume();

    void Awake() override;
    void Start() override;
};
