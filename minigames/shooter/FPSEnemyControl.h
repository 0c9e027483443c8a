#pragma once
// An enemy figure of the shooter. From each pop-up it fires every `shootInterval` seconds while the run
// lasts, first `shootInterval` after it came up; a shot shows its flash (its first child) for
// kFlashSeconds and costs the player a life. Its touch control calls Shot, which takes it down, scores
// and fires the player's gun; going down stops a shot in progress with its flash.
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

class CLGOGameControl;

class FPSEnemyControl : public engine::ComponentOf<FPSEnemyControl> {
public:
    static constexpr float kFlashSeconds = 0.5f;

    engine::Ref<CLGOGameControl> clgoGameControl;
    float shootTimer = 0.0f;  // since the figure last fired or popped up
    float shootInterval = 1.5f;
    engine::Ref<engine::GameObject> hitMark;  // a sibling shown where the figure stood when it is hit

    engine::Routine shoot();
    void Shot();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowFlash(bool shown);
};
