#pragma once
// The player's looking around, on the camera (a child of the player's body): a finger dragged on the right
// half of the screen pitches the camera and turns the body. Other components stop looking through
// moveLocked (game control through its movement lock). While seated the camera sits at watchScreenPos,
// facing the laptop screen.
#include <glm/vec2.hpp>

#include "core/control/IMovementLock.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class MouseLook : public engine::ComponentOf<MouseLook>, public IMovementLock {
public:
    static constexpr float kEyeHeight = 1.592f;  // the camera's height above the body's origin, standing

    // Scene values.
    float mouseSensitivity = 8.0f;  // degrees per pixel of finger travel per second of frame time
    engine::Ref<engine::GameObject> playerBody;      // turned about its up axis
    engine::Ref<engine::GameObject> watchScreenPos;  // the seated camera's place and facing

    float xRotation = 0.0f;  // camera pitch in degrees, -90 (up) to 90 (down)
    bool moveLocked = false;
    int rightFingerId = -1;  // the finger that steers, -1 for none
    float halfScreenWidth =
        0.0f;                   // pixels, whole, of the present screen: a touch must begin beyond it to steer
    glm::vec2 lookInput{0.0f};  // this frame's turn in degrees: x yaw, y pitch

    // The camera's part of PlayerMovement::Sit and UnSit.
    void Sit();
    void UnSit();
    void SetRightFigerToNull() { rightFingerId = -1; }
    void GetTouchInput();
    void LookAround();

    void SetMovementLocked(bool locked) override { moveLocked = locked; }

    void Start() override;
    void Update() override;

private:
    void FollowScreenWidth();
    void ForgetLostFinger();
};
