#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/window/RuntimeParts.h"
#include "platform/window/WindowedRuntime.h"
#include "platform/window/web/TextElementFocus.h"

// The browser owns the loop: each animation frame calls back once, and the game's frame runs in it.
namespace engine {
namespace {

constexpr double kLongestStep = 0.1;  // seconds: a page in the background is not played out at once

struct LoopState {
    WindowedRuntime::Parts* parts = nullptr;
    double lastFrame = 0.0;  // ms, 0 before the first frame
    TextElementFocus textElement;
};

LoopState loop;

void BrowserFrame() {
    Application& app = *loop.parts->app;
    const double now = emscripten_get_now();
    const double step =
        loop.lastFrame > 0.0 ? std::clamp((now - loop.lastFrame) / 1000.0, 0.0, kLongestStep) : 0.0;
    loop.lastFrame = now;
    if (app.paused()) {  // hidden: no steps until the page shows again
        loop.parts->PumpEvents();
        return;
    }
    app.RunFrame(step > 0.0 ? step : 1.0 / 60.0);
    if (app.quitRequested()) {  // a tab cannot be closed from inside: save, stop, and let the page say so
        emscripten_cancel_main_loop();
        loop.parts->window->SetPointerListener({});
        app.Shutdown();
        LogInfo("the game has quit and saved");
        // clang-format off
        EM_ASM({
            if (Module.onGameQuit) Module.onGameQuit();
        });
        // clang-format on
    }
}

}  // namespace

void WindowedRuntime::Run() {
    loop.parts = parts_.get();
    loop.lastFrame = 0.0;
    parts_->window->SetPointerListener([](const WindowEvent& event) {
        const glm::vec2 origin(loop.parts->frame.x, loop.parts->frame.y);
        loop.textElement.OnPointer(event, glm::vec2(event.x, event.y) - origin, *loop.parts->app);
    });
    // After the runtime's own hook, which settles the engine's focus; console frames run it too.
    parts_->app->AddFrameHook([alive = std::weak_ptr<Parts*>(parts_->alive)](double) {
        if (auto self = alive.lock()) loop.textElement.AfterFrame((*self)->input.textEntry().active());
    });
    emscripten_set_main_loop(BrowserFrame, 0, EM_FALSE);
}

}  // namespace engine
