/*
 * Steers the hero car from the joystick and turns a touch of an enemy car into the race's
 * GameOver, whose Reset calls back into this class to put the car at its start.
 */
#include "minigames/race/HeroCarControl.h"

#include <glm/common.hpp>

#include "minigames/race/RaceGameControl.h"
#include "platform/base/Log.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Time.h"

void HeroCarControl::Awake() { heroCarInitialPos = transform().position(); }

void HeroCarControl::Reset() { transform().SetPosition(heroCarInitialPos); }

void HeroCarControl::Update() {
    if (!raceGameControl || !raceGameControl->gameStarted || !fixedJoystick) return;
    // Scaled by frame time: at speed 4, a 0.02 s frame with an axis at 1 moves the car 0.08 units.
    const float step = speed * engine::Time::deltaTime;
    glm::vec3 at = transform().position();
    at.x += fixedJoystick->Horizontal() * step;
    at.y += fixedJoystick->Vertical() * step;
    // Each axis is clamped on its own, so a car pressed against one edge still slides along it.
    at.x = glm::clamp(at.x, roadMin.x, roadMax.x);
    at.y = glm::clamp(at.y, roadMin.y, roadMax.y);
    transform().SetPosition(at);
}

void HeroCarControl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.tag() != kEnemyTag || !raceGameControl) return;
    engine::LogInfo("Hit");
    raceGameControl->GameOver();
}
