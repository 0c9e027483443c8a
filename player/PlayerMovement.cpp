/*
 * Moves the body in two separate steps each frame: the joystick's sideways move in Walk, then the
 * fall from the vertical velocity. Update reads canMove to choose between walking and silencing
 * the footsteps, and Sit and UnSit switch it together with the controller and the UI. The parts
 * found in Awake are optional and are checked before use.
 */
#include "player/PlayerMovement.h"

#include "core/control/AudioManager.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "player/MouseLook.h"

void PlayerMovement::Awake() {
    mouseLook = scene().FindObjectOfType<MouseLook>();
    audioManager = scene().FindObjectOfType<AudioManager>();
    capsule = engine::ChildOrLog(gameObject(), 0, "PlayerMovement");
}

void PlayerMovement::Update() {
    const float dt = engine::Time::deltaTime;
    isGrounded = groundCheck &&
                 engine::Physics::CheckSphere(scene(), groundCheck->transform().position(), groundDistance, groundMask);
    // Without this reset the fall speed would keep growing while standing, and stepping off an
    // edge would start at that speed.
    if (isGrounded && velocity.y < 0.0f) velocity.y = -2.0f;  // keeps pressing onto the ground

    const float x = fixedJoystick ? fixedJoystick->Horizontal() : 0.0f;
    const float z = fixedJoystick ? fixedJoystick->Vertical() : 0.0f;
    if (canMove)
        Walk(x, z);
    else
        StopFootsteps();

    // Time enters twice, here for speed and below for distance: from -2 with a 0.02 s frame, the
    // speed becomes about -2.196 and the step about -0.044 units.
    velocity.y += gravity * dt;
    if (canMove && controller && controller->enabled()) controller->Move(velocity * dt);
}

void PlayerMovement::Walk(float x, float z) {
    if (x == 0.0f && z == 0.0f) {
        StopFootsteps();
    } else if (audioManager && audioManager->walkAudio && !audioManager->walkAudio->isPlaying()) {
        // Started only when silent, so a held stick lets the clip run on.
        audioManager->walkAudio->Play();
    }
    if (controller && controller->enabled())
        controller->Move((transform().right() * x + transform().forward() * z) * speed * engine::Time::deltaTime);
}

void PlayerMovement::StopFootsteps() {
    if (audioManager && audioManager->walkAudio && audioManager->walkAudio->isPlaying())
        audioManager->walkAudio->Stop();
}

void PlayerMovement::Sit() {
    for (const auto& ui : touchScreenUIs)
        if (ui) ui->SetActive(false);
    if (UIstatusPanel) UIstatusPanel->SetActive(false);
    canMove = false;
    if (controller) controller->SetEnabled(false);
    isSeated = true;
    if (mouseLook) mouseLook->Sit();
}

void PlayerMovement::UnSit() {
    for (const auto& ui : touchScreenUIs)
        if (ui) ui->SetActive(true);
    if (UIstatusPanel) UIstatusPanel->SetActive(true);
    if (controller) controller->SetEnabled(true);
    // Sit does not hide the model; standing up shows it whatever its state.
    if (capsule) capsule->SetActive(true);
    canMove = true;
    isSeated = false;
    if (mouseLook) mouseLook->UnSit();
}
