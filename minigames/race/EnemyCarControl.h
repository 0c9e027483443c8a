#pragma once
// An enemy car: drives left at the race's enemy speed during runs and stands still between them; one
// that has gone kPassedX to the left of the spawn point scores and is removed.
#include "platform/scene/Component.h"

class RaceGameControl;

class EnemyCarControl : public engine::ComponentOf<EnemyCarControl> {
public:
    static constexpr float kPassedX = -7.8f;  // local x, from the spawn point

    engine::Ref<RaceGameControl> raceGameControl;
    float moveSpeed = 3.5f;

    void Start() override;
    void Update() override;
};
