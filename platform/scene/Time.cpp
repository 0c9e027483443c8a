/*
 * Keeps one shared frame clock, moved on once per frame and zeroed for a scene load.
 */
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Time::deltaTime = 0.0f;
double Time::timeSinceLevelLoad = 0.0;
int64_t Time::frameCount = 0;

void Time::Advance(double elapsedSeconds) {
    // NaN, infinite or negative input counts as zero seconds, so time never runs backwards.
    if (!std::isfinite(elapsedSeconds) || elapsedSeconds < 0.0) elapsedSeconds = 0.0;
    deltaTime = static_cast<float>(std::min(elapsedSeconds, static_cast<double>(kMaxDeltaTime)));
    timeSinceLevelLoad += deltaTime;
    ++frameCount;
}

void Time::ResetForSceneLoad() {
    deltaTime = 0.0f;
    timeSinceLevelLoad = 0.0;
    frameCount = 0;
}

}  // namespace engine
