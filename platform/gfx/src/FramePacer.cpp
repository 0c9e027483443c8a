/*
 * Holds the caller to a frame rate by sleeping until a due time, and measures the time between
 * returns. Due times advance by whole periods, so late wake-ups do not add up.
 */
#include "platform/gfx/FramePacer.h"

#include <thread>

namespace engine::gfx {

FramePacer::FramePacer(int framesPerSecond) { SetTargetFrameRate(framesPerSecond); }

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
    framesPerSecond_ = framesPerSecond;
    // The zero time point means no schedule yet; the next wait returns without sleeping.
    nextDue_ = {};
}

void FramePacer::WaitForNextFrame() {
    const Clock::time_point now = Clock::now();
    if (framesPerSecond_ > 0) {
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / framesPerSecond_));
        // At 50 fps the period is 20 ms: a call 15 ms late returns at once and keeps the schedule,
        // one 25 ms late restarts it from now, avoiding a burst of catch-up frames.
        if (nextDue_ == Clock::time_point{} || now > nextDue_ + period)
            nextDue_ = now;
        else
            std::this_thread::sleep_until(nextDue_);
        nextDue_ += period;
    }
    const Clock::time_point returned = Clock::now();
    if (lastReturn_ != Clock::time_point{})
        lastFrameSeconds_ = std::chrono::duration<double>(returned - lastReturn_).count();
    lastReturn_ = returned;
}

}  // namespace engine::gfx
