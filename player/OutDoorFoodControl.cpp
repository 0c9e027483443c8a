/*
 * Keeps one eaten flag for each outdoor food and shows or hides the pieces by those flags.
 * Consumed only sets a flag, so its piece stays visible until UpdateFoodStatus runs; LoadData
 * calls that itself.
 */
#include "player/OutDoorFoodControl.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"

void OutDoorFoodControl::Awake() { foodEaten.resize(foodOutside.size(), false); }

void OutDoorFoodControl::Consumed(int id) {
    if (id < 0 || id >= static_cast<int>(foodEaten.size())) {
        engine::LogError("OutDoorFoodControl: no outdoor food " + std::to_string(id));
        return;
    }
    foodEaten[id] = true;
}

void OutDoorFoodControl::UpdateFoodStatus() {
    for (size_t i = 0; i < foodEaten.size() && i < foodOutside.size(); ++i)
        if (foodOutside[i]) foodOutside[i]->SetActive(!foodEaten[i]);
}

void OutDoorFoodControl::LoadData(GameData& data) {
    const std::vector<bool>& saved = data.outdoorFoodEaten;
    // Clearing to the number of pieces first keeps that length: with 5 pieces and 3 saved flags, 0
    // to 2 are copied and 3 and 4 stay false.
    foodEaten.assign(foodOutside.size(), false);
    std::copy_n(saved.begin(), std::min(saved.size(), foodEaten.size()), foodEaten.begin());
    if (saved.size() > foodEaten.size())
        engine::LogError("OutDoorFoodControl: the save marks " + std::to_string(saved.size()) +
                         " outdoor foods, there are " + std::to_string(foodEaten.size()) +
                         "; the rest are ignored");
    UpdateFoodStatus();
}

void OutDoorFoodControl::SaveData(GameData& data) { data.outdoorFoodEaten = foodEaten; }
