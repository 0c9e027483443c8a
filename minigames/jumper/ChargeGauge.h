#pragma once
// The jumper's charge shown on a bar: empty at the resting charge, full at the full one.
#include "platform/scene/Component.h"
#include "platform/ui/Slider.h"

class LarioHeroControl;

class ChargeGauge : public engine::ComponentOf<ChargeGauge> {
public:
    static constexpr float kFullCharge = 2.05f;  // where 33 charge steps from 0.4 stop

    engine::Ref<LarioHeroControl> hero;
    engine::Ref<engine::Slider> bar;

    void Update() override;
};
