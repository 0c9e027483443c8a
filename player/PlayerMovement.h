#pragma once
// The player's walking and seating, on the player's body: the joystick walks the character controller,
// gravity pulls it down, footsteps play while walking, and Sit / UnSit seat the player at the laptop and
// stand them up. Other components stop walking through canMove (game control through its movement lock)
// and ask isSeated.
#include <glm/vec3.hpp>
#include <vector>

#include "core/control/IMovementLock.h"
#include "core/control/IPlayerSeat.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Joystick.h"

class AudioManager;
class MouseLook;

class PlayerMovement : public engine::ComponentOf<PlayerMovement>, public IMovementLock, public IPlayerSeat {
public:
    // Scene values.
    engine::Ref<engine::CharacterController> controller;  // disabled while seated and while sleeping
    float speed = 12.0f;     // world units per second at full deflection
    float gravity = -9.81f;  // units per second squared
    engine::Ref<engine::GameObject> groundCheck;  // the probe's point, at the feet
    float groundDistance = 0.4f;                  // the probe's radius
    engine::LayerMask groundMask = 0;             // layers that count as ground
    engine::Ref<engine::Joystick> fixedJoystick;
    std::vector<engine::Ref<engine::GameObject>> touchScreenUIs;  // hidden while seated
    engine::Ref<engine::GameObject> UIstatusPanel;                 // hidden while seated

    glm::vec3 velocity{0.0f};  // only its vertical part changes
    bool isGrounded = false;
    bool canMove = true;
    bool isSeated = false;

    // Found at set-up.
    engine::Ref<engine::GameObject> capsule;  // the first child: the body's model
    MouseLook* mouseLook = nullptr;
    AudioManager* audioManager = nullptr;

    void Sit();
    void UnSit();

    void SetMovementLocked(bool locked) override { canMove = !locked; }
    bool IsSeated() const override { return isSeated; }

    void Awake() override;
    void Update() override;

private:
    void Walk(float x, float z);
    void StopFootsteps();
};
