#include "player/MouseLook.h"

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "player/PlayerSettings.h"

void MouseLook::Start() {
    rightFingerId = -1;
    FollowScreenWidth();
}

// Each frame, so that a window resized or a phone turned steers from its new right half.
void MouseLook::FollowScreenWidth() {
    const int width = engine::Application::exists() ? engine::Application::current().screen.width : 0;
    halfScreenWidth = static_cast<float>(width / 2);
}

void MouseLook::Update() {
    FollowScreenWidth();
    // The platform keeps the pointer visible and free at all times, so a locked look leaves it alone.
    if (moveLocked) return;
    GetTouchInput();
    if (rightFingerId != -1) LookAround();
}

void MouseLook::GetTouchInput() {
    ForgetLostFinger();
    for (const engine::Touch& touch : engine::Input::touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                if (touch.position.x > halfScreenWidth && rightFingerId == -1) {
                    rightFingerId = touch.fingerId;
                    lookInput = {0.0f, 0.0f};  // a new finger does not repeat the last one's final turn
                }
                break;
            case engine::TouchPhase::Moved:
                if (touch.fingerId == rightFingerId) {
                    const float sensitivity = mouseSensitivity * PlayerSettings::lookSensitivity;
                    lookInput = touch.deltaPosition * sensitivity * engine::Time::deltaTime;
                }
                break;
            case engine::TouchPhase::Stationary:
                if (touch.fingerId == rightFingerId) lookInput = {0.0f, 0.0f};
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                if (touch.fingerId == rightFingerId) rightFingerId = -1;
                break;
        }
    }
}

// A finger lifted while looking was locked never shows its end here: without this the last turn would
// repeat every frame once looking is unlocked.
void MouseLook::ForgetLostFinger() {
    if (rightFingerId == -1) return;
    const auto& touches = engine::Input::touches();
    const bool down = std::any_of(touches.begin(), touches.end(),
                                  [this](const engine::Touch& t) { return t.fingerId == rightFingerId; });
    if (!down) rightFingerId = -1;
}

void MouseLook::LookAround() {
    xRotation = std::clamp(xRotation - lookInput.y, -90.0f, 90.0f);
    transform().localRotation = engine::QuaternionFromEuler({xRotation, 0.0f, 0.0f});
    if (playerBody) {
        engine::Transform& body = playerBody->transform();
        body.localRotation = body.localRotation * engine::QuaternionFromEuler({0.0f, lookInput.x, 0.0f});
    }
}

void MouseLook::Sit() {
    moveLocked = true;
    if (!watchScreenPos) return;
    transform().SetPosition(watchScreenPos->transform().position());
    transform().SetRotation(watchScreenPos->transform().rotation());
}

void MouseLook::UnSit() {
    moveLocked = false;
    transform().localPosition = {0.0f, kEyeHeight, 0.0f};
    rightFingerId = -1;
}
