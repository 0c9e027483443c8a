/*
 * Reads the scene clock for the waits and resumes a routine once its wait is over.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Time.h"

namespace engine {

double RoutineClock() { return Time::timeSinceLevelLoad; }

int64_t RoutineFrame() { return Time::frameCount; }

bool Routine::Step(double now, int64_t frame) {
    if (done()) return false;
    const promise_type& p = handle_.promise();
    // Suspended in frame 10 at 2.0 s for 0.5 s, a routine stays put for all of frame 10 and
    // resumes in the first later frame with now at 2.5 or more.
    if (frame <= p.suspendedFrame || now < p.resumeAt) return true;
    handle_.resume();
    return !handle_.done();
}

}  // namespace engine
