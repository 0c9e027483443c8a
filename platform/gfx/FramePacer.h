#pragma once
// Holds frames to a target rate by sleeping out the rest of each frame's budget. Used when vsync is
// off or slower than the target; with vsync at or under the target it costs nothing (nothing left to wait).
#include <chrono>

namespace engine::gfx {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // framesPerSecond <= 0 means unlimited.
    explicit FramePacer(int framesPerSecond = 60);
    void SetTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return framesPerSecond_; }

    // Call once per frame after presenting; sleeps until the next frame is due. A frame that ran
    // late resets the schedule instead of sprinting to catch up.
    void WaitForNextFrame();
    // Seconds between the two most recent WaitForNextFrame() returns.
    double lastFrameSeconds() const { return lastFrameSeconds_; }

private:
    int framesPerSecond_ = 60;
    Clock::time_point nextDue_{};
    Clock::time_point lastReturn_{};
    double lastFrameSeconds_ = 0.0;
};

}  // namespace engine::gfx
