/*
 * Scrolls one road piece during runs and sends it back to the right once it is far enough left.
 */
#include "minigames/race/RoadMapMove.h"

#include "minigames/race/RaceGameControl.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

void RoadMapMove::Start() {
    if (!raceGameControl) raceGameControl = scene().FindObjectOfType<RaceGameControl>();
}

void RoadMapMove::Update() {
    if (!raceGameControl || !raceGameControl->gameStarted) return;
    moveSpeed = raceGameControl->RoadSpeed();
    transform().localPosition.x -= moveSpeed * engine::Time::deltaTime;  // the play field is at scale 1
    // The position is set, not shifted, so any overshoot is dropped and y and z return to 0. At
    // speed 1 the way from 9.4 to -9.4 takes 18.8 s.
    if (transform().localPosition.x <= -kWrapX) transform().localPosition = {kWrapX, 0.0f, 0.0f};
}
