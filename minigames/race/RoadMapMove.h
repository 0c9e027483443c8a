#pragma once
// A piece of the scrolling road: moves left at the race's road speed during runs and, past kWrapX,
// jumps to exactly (kWrapX, 0, 0) locally, so that the pieces make an endless road.
#include "platform/scene/Component.h"

class RaceGameControl;

class RoadMapMove : public engine::ComponentOf<RoadMapMove> {
public:
    static constexpr float kWrapX = 9.4f;  // a piece at local x -kWrapX or less jumps to +kWrapX

    float moveSpeed = 1.0f;
    engine::Ref<RaceGameControl> raceGameControl;

    void Start() override;
    void Update() override;
};
