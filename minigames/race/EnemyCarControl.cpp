/*
 * Moves one enemy car by the speed the race gives it each frame, and feeds the race's score when
 * the car has passed.
 */
#include "minigames/race/EnemyCarControl.h"

#include "minigames/race/RaceGameControl.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

void EnemyCarControl::Start() {
    if (!raceGameControl) raceGameControl = scene().FindObjectOfType<RaceGameControl>();
}

void EnemyCarControl::Update() {
    if (!raceGameControl) return;
    // Read before the run check, so moveSpeed follows the race between runs too.
    moveSpeed = raceGameControl->EnemySpeed();
    if (!raceGameControl->gameStarted) return;
    transform().localPosition.x -= moveSpeed * engine::Time::deltaTime;  // the play field is at scale 1
    if (transform().localPosition.x > kPassedX) return;
    // The higher score raises EnemySpeed, so each car passed also speeds up those still on the
    // road.
    raceGameControl->score += RaceGameControl::kScorePerCar;
    scene().Destroy(gameObject());
}
