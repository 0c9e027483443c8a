#pragma once
// Flattens its object once the object tagged "Laptop" has entered its trigger: from the next frame on the
// local z scale halves every frame until it is at most kFlatScale (x and y stay).
#include "platform/scene/Component.h"

class HouseSmashed : public engine::ComponentOf<HouseSmashed> {
public:
    static constexpr float kFlatScale = 0.001f;

    bool isff = false;  // hit, and being flattened

    void OnTriggerEnter(engine::BoxCollider& other) override;
    void Update() override;
};
