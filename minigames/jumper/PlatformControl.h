#pragma once
// A platform of the jumper: it scrolls left by `moveDistance` at `moveSpeed` while `needMove` (the hero
// sets both at its landing), and once past local x kLeaveX it is replaced by a new one.
#include "platform/scene/Component.h"

class LairoGameControl;

class PlatformControl : public engine::ComponentOf<PlatformControl> {
public:
    static constexpr float kLeaveX = -4.0f;

    bool needMove = false;
    float moveSpeed = 5.0f;  // units per second
    float moveDistance = 0.0f;
    engine::Ref<LairoGameControl> lairoGameControl;

    // Starts a scroll of `distance` to the left.
    void Move(float distance);

    void Start() override;
    void Update() override;
};
