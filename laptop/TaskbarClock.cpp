/*
 * Writes the local time as hours and minutes, refreshing whenever the system clock's second
 * differs from the last one handled.
 */
#include "laptop/TaskbarClock.h"

#include <cstdio>
#include <ctime>

void TaskbarClock::Update() {
    if (static_cast<long long>(std::time(nullptr)) != shownSecond_) Refresh();
}

void TaskbarClock::Refresh() {
    const std::time_t now = std::time(nullptr);
    // Stored before the early return, so a missing label costs one attempt per second instead of
    // one per frame.
    shownSecond_ = static_cast<long long>(now);
    std::tm local{};
    if (!label || !localtime_r(&now, &local)) return;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
    label->text = text;
}
