/*
 * Checks a food's authored values, finds what eating needs, and carries out the eating. Awake only
 * reports mistakes and Start looks up the scene's objects, so Consume tests each pointer and index
 * again before using it. Whether the direct parent is the barrel decides which record the eating
 * changes.
 */
#include "player/FoodControl.h"

#include "core/control/AudioManager.h"
#include "platform/base/Log.h"
#include "platform/base/ParseNumber.h"
#include "platform/scene/Scene.h"
#include "player/GoodsShopRecords.h"
#include "player/OutDoorFoodControl.h"
#include "player/PlayerStatus.h"

std::optional<int> FoodControl::OutdoorIndex(const engine::GameObject& food) {
    const engine::Transform* parent = food.transform().parent();
    if (!parent || parent->gameObject().name != kBarrelName) return std::nullopt;
    // Under the barrel a food named "3" gives 3, while one named "Apple" gives nothing.
    return engine::ParseNumber<int>(food.name);
}

bool FoodControl::IsOutdoor() const {
    const engine::Transform* parent = transform().parent();
    return parent && parent->gameObject().name == kBarrelName;
}

// Authored mistakes show at once, not when the food is eaten.
void FoodControl::Awake() {
    if (id < 0 || id >= PlayerStatus::kProductCount)
        engine::LogError("FoodControl: " + gameObject().name + " is the product " + std::to_string(id) +
                         ", outside 0 to 17");
    if (IsOutdoor() && !OutdoorIndex(gameObject()))
        engine::LogError("FoodControl: the outdoor food '" + gameObject().name +
                         "' is not named by its index");
}

void FoodControl::Start() {
    // Worked out from the id, so a value set earlier is overwritten.
    isDrink = IsDrink(id);
    playerStatus = scene().FindObjectOfType<PlayerStatus>();
    audioManager = scene().FindObjectOfType<AudioManager>();
    outDoorFoodControl = scene().FindObjectOfType<OutDoorFoodControl>();
}

// Outdoor food leaves the product's flag and record alone: a bought food of the same kind may wait in
// the fridge, and it would be lost.
void FoodControl::Consume() {
    if (playerStatus) {
        playerStatus->ChangeHunger(recoverHungerAmount);  // refused, and skipped, below 0
        playerStatus->ChangeStamina(recoverStaminaAmount);
    }
    if (audioManager) {
        const AudioManager::Cue& cue = isDrink ? audioManager->drinkAudio : audioManager->eatAudio;
        if (cue) cue->Play();
    }
    const std::optional<int> outdoor = OutdoorIndex(gameObject());
    // Asks IsOutdoor and not whether an index was read: a barrel food with a wrong name has no
    // index, yet must not clear a bought product's flag.
    if (!IsOutdoor() && id >= 0 && id < PlayerStatus::kProductCount) {
        // The flag is static, so it is cleared even when no PlayerStatus was found in the scene.
        PlayerStatus::productsBought[id] = false;
        if (varUduControl) varUduControl->ChangeProductBoughtState(id, false);
    }
    // The object is hidden, not destroyed.
    gameObject().SetActive(false);
    if (outdoor && outDoorFoodControl) outDoorFoodControl->Consumed(*outdoor);
}
