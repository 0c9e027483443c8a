/*
 * Drives the hero through landing, scrolling, charging and jumping, one pass per frame of a run.
 * Ground under the feet sets a scroll distance for the hero and the platforms alike; when Scroll
 * has used it up, `canJump` lets Charge build the multiplier, and Release spends it in Jump.
 * Falling below the floor line calls the game's GameOver, which comes back here through Reset.
 */
#include "minigames/jumper/LarioHeroControl.h"

#include <glm/geometric.hpp>

#include "core/control/InputManager.h"
#include "minigames/jumper/LairoGameControl.h"
#include "minigames/jumper/PlatformControl.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

void LarioHeroControl::Awake() {
    // Taken before any movement: Reset returns the hero here, and landings are measured from its
    // x.
    initialPos = transform().position();
    startPosX = initialPos.x;
    if (engine::Transform* point = transform().GetChild(1)) groundCheck = &point->gameObject();
    if (!audioManager) audioManager = scene().FindObjectOfType<AudioManager>();
}

void LarioHeroControl::Start() {
    if (engine::Transform* look = transform().GetChild(0))
        animator = look->gameObject().GetComponent<engine::Animator>();
    rb = GetComponent<engine::Rigidbody2D>();
}

void LarioHeroControl::Update() {
    if (lairoGameControl && lairoGameControl->gameStarted) {
        if (animator && rb) animator->SetFloat("verticalSpeed", rb->velocity().y);
        LookForGround();
        Charge();
        if (engine::Input::GetKeyUp(engine::KeyCode::Space) || InputManager::pointerUp) Release();
        if (needMove) Scroll();
    }
    // Stands outside the run check on purpose of order: GameOver's Reset lifts the hero back up,
    // which keeps the next frame from ending the run again.
    if (transform().localPosition.y < kFloorY && lairoGameControl) lairoGameControl->GameOver();
}

void LarioHeroControl::LookForGround() {
    const bool found =
        groundCheck && !engine::Physics2D::OverlapCircle(
                            scene(), glm::vec2(groundCheck->transform().position()), kGroundRadius, ground)
                            .empty();
    if (animator) animator->SetBool("idle", found);
    if (!found) return;
    // Measured anew on each grounded frame, so the distance shrinks as the hero moves back.
    // Landing 2 units past the start takes about 0.4 s at speed 5. At or left of the start the
    // distance is not positive, and Scroll ends without moving.
    Move(transform().position().x - startPosX);
    if (!platforms) return;
    // Platforms get the hero's distance but move at their own `moveSpeed`. It has to match
    // `alignMoveSpeed`, or the hero slides on the platform while scrolling.
    for (engine::Transform* child : platforms->transform().children())
        if (auto* platform = child->gameObject().GetComponent<PlatformControl>())
            platform->Move(alignMoveDistance);
}

void LarioHeroControl::Charge() {
    if (!(engine::Input::GetKey(engine::KeyCode::Space) || InputManager::spaceIsPressed) || !canJump) return;
    timer += engine::Time::deltaTime;
    // At most one step per frame, and the time left over is dropped. At 60 frames a second a step
    // comes every second frame, about 0.033 s apart.
    if (timer >= kChargeSeconds) {
        // The charge is compared before the step, so the last step may pass kFullCharge.
        // ChargeGauge::kFullCharge holds the end value and has to follow any change to these
        // constants.
        if (jumpForceMultiplier < kFullCharge) {
            jumpForceMultiplier += kChargeStep;
            SetScale(transform().localScale.x - kShrinkStep);
        }
        timer = 0.0f;
    }
    // Started again whenever it has run out, so the sound lasts as long as the button is held.
    if (audioManager && audioManager->jumpAudio && !audioManager->jumpAudio->isPlaying())
        audioManager->jumpAudio->Play();
}

void LarioHeroControl::Release() {
    if (audioManager && audioManager->jumpAudio && audioManager->jumpAudio->isPlaying())
        audioManager->jumpAudio->Stop();
    if (animator) animator->SetBool("idle", false);
    SetScale(1.0f);
    canJump = false;
    timer = 0.0f;
    // Jump reads the multiplier, so it goes before the return to rest. A release with no charge
    // still jumps, with an impulse of 3 * 0.4 = 1.2 at the default force.
    Jump();
    jumpForceMultiplier = kRestingCharge;
    // The flags stay set until cleared; left alone, `pointerUp` would cause another jump on the
    // next frame.
    InputManager::pointerUp = false;
    InputManager::pointerDown = false;
}

void LarioHeroControl::Scroll() {
    if (alignMoveDistance > 0.0f) {
        const float step = alignMoveSpeed * engine::Time::deltaTime;
        alignMoveDistance -= step;
        transform().SetPosition(transform().position() - glm::vec3(step, 0.0f, 0.0f));
    }
    if (alignMoveDistance > 0.0f) return;
    alignMoveDistance = 0.0f;
    needMove = false;
    canJump = true;
}

void LarioHeroControl::Move(float distance) {
    alignMoveDistance = distance;
    needMove = true;
}

void LarioHeroControl::Jump() {
    // Normalizing gives the direction length 1, so the impulse is exactly force times charge: 1.2
    // splits into about 0.85 right and 0.85 up.
    if (rb)
        rb->AddForce(glm::normalize(glm::vec2(1.0f, 1.0f)) * (jumpForce * jumpForceMultiplier),
                     engine::ForceMode2D::Impulse);
}

void LarioHeroControl::Reset() {
    transform().SetPosition(initialPos);
    // Moving the body does not stop it; without this it would keep its falling speed.
    if (rb) rb->SetVelocity(glm::vec2(0.0f));
    jumpForceMultiplier = kRestingCharge;
    SetScale(1.0f);
    canJump = false;
    needMove = false;
    timer = 0.0f;
    // Outside a run Update does not reach Release, so a charge cut short has its sound stopped
    // here.
    if (audioManager && audioManager->jumpAudio && audioManager->jumpAudio->isPlaying())
        audioManager->jumpAudio->Stop();
}

void LarioHeroControl::SetScale(float scale) { transform().localScale = glm::vec3(scale); }
