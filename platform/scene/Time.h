#pragma once
// The frame clock. deltaTime is the frame's elapsed seconds, capped at kMaxDeltaTime so that a stall or a
// return from the background does not fast-forward the game.
#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    static float deltaTime;
    static double timeSinceLevelLoad;  // seconds of scene time since the scene was loaded
    static int64_t frameCount;         // frames since the scene was loaded

    // Called by the frame loop once per frame with the real elapsed seconds.
    static void Advance(double elapsedSeconds);
    static void ResetForSceneLoad();
};

}  // namespace engine
