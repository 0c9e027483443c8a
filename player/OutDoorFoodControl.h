#pragma once
// The free food outside, each piece eaten once per save: which pieces are eaten is saved, and at load
// exactly the uneaten ones show. Sits on an object active at start-up, to take part in saving.
#include <vector>

#include "core/save/IDataPersistence.h"
#include "platform/scene/Component.h"

class OutDoorFoodControl : public engine::ComponentOf<OutDoorFoodControl>, public IDataPersistence {
public:
    // Entry i: outdoor food i. As long as foodOutside, whatever length a save holds.
    std::vector<bool> foodEaten;
    std::vector<engine::Ref<engine::GameObject>> foodOutside;  // scene value: the pieces by index

    // An index outside the pieces is ignored with an error line.
    void Consumed(int id);
    void UpdateFoodStatus();

    // A save's list shorter than the pieces reads the rest as uneaten; extra entries are ignored.
    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    void Awake() override;
};
