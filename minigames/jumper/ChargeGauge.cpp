/*
 * Shows the hero's charge as a fraction: 1.225 gives 0.825 / 1.65 = 0.5.
 */
#include "minigames/jumper/ChargeGauge.h"

#include "minigames/jumper/LarioHeroControl.h"

void ChargeGauge::Update() {
    if (!hero || !bar) return;
    constexpr float kRest = LarioHeroControl::kRestingCharge;
    bar->SetValue((hero->jumpForceMultiplier - kRest) / (kFullCharge - kRest));
}
