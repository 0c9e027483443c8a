#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/app/Application.h"
#include "platform/window/RuntimeParts.h"
#include "platform/window/WindowedRuntime.h"

namespace engine {
namespace {

constexpr double kLongestStep = 0.1;  // seconds: a stall (a drag of the window) is not played out at once

}  // namespace

void WindowedRuntime::Run() {
    Application& app = *parts_->app;
    double step = 1.0 / std::max(parts_->pacer.targetFrameRate(), 1);
    while (!app.quitRequested()) {
        if (app.paused()) {  // in the background: no drawing, no steps, until the app comes back
            parts_->PumpEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        app.RunFrame(step);
        step = std::clamp(parts_->pacer.lastFrameSeconds(), 0.0, kLongestStep);
    }
}

}  // namespace engine
