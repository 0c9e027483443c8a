#pragma once
// The taskbar's clock: the device's local time as "HH:MM", refreshed once per second of real time.
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

class TaskbarClock : public engine::ComponentOf<TaskbarClock> {
public:
    engine::Ref<engine::Text> label;  // scene value

    void Start() override { Refresh(); }
    void Update() override;

private:
    void Refresh();
    long long shownSecond_ = -1;
};
