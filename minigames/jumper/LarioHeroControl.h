#pragma once
// The jumper's hero, a 2D body. During a run: holding the button charges the jump (0.05 every 0.025 s
// from 0.4, stopping at 2.05, the hero shrinking by 0.01 a step to 0.67); releasing it jumps along (1, 1)
// with an impulse of jumpForce times the charge, in the air too; standing on ground scrolls the field
// back until the hero is at its start x, after which it may charge again. In or out of a run, dropping
// below local y kFloorY ends the run. Its first child carries the animator ("verticalSpeed", "idle"),
// its second is the point below its feet where ground is looked for.
#include <glm/vec3.hpp>

#include "core/control/AudioManager.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"
#include "platform/ui/Animator.h"

class LairoGameControl;

class LarioHeroControl : public engine::ComponentOf<LarioHeroControl> {
public:
    static constexpr float kFloorY = -1.8f;
    static constexpr float kRestingCharge = 0.4f;
    static constexpr float kFullCharge = 2.0f;  // charging stops once the charge has passed this
    static constexpr float kChargeStep = 0.05f;
    static constexpr float kShrinkStep = 0.01f;
    static constexpr float kChargeSeconds = 0.025f;
    static constexpr float kGroundRadius = 0.1f;

    engine::Ref<engine::Animator> animator;
    float jumpForceMultiplier = kRestingCharge;
    float jumpForce = 3.0f;
    float timer = 0.0f;  // since the last charge step
    engine::Ref<engine::Rigidbody2D> rb;
    float alignMoveSpeed = 5.0f;
    float alignMoveDistance = 10.0f;
    bool needMove = false;
    float startPosX = 0.0f;
    engine::Ref<engine::GameObject> platforms;  // the platforms that scroll with the hero
    engine::Ref<engine::GameObject> groundCheck;
    engine::LayerMask ground = 0;
    bool canJump = false;
    engine::Ref<LairoGameControl> lairoGameControl;
    glm::vec3 initialPos{0.0f};
    engine::Ref<AudioManager> audioManager;

    void Jump();
    // Back at initialPos, at rest: no speed, the charge at rest, full size, no scroll, not allowed to
    // charge until it stands again.
    void Reset();
    // Starts a scroll of `distance` to the left.
    void Move(float distance);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void LookForGround();
    void Charge();
    void Release();
    void Scroll();
    void SetScale(float scale);
};
