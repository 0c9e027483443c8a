/*
 * Passes SDL's background and foreground events to the application as pause and resume, from a
 * watch that lives as long as its LifecycleWatch.
 */
#include "platform/window/AppLifecycle.h"

#include <SDL2/SDL.h>

#include "platform/app/Application.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

int WatchEvent(void* userdata, SDL_Event* event) {
    HandleLifecycleEvent(*static_cast<Application*>(userdata), *event);
    return 1;  // a watch's result is ignored; the event goes on to the queue
}

}  // namespace

bool HandleLifecycleEvent(Application& app, const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            // One move raises both events; testing before SetPaused keeps the second from logging
            // again.
            if (!app.paused()) LogInfo("going to the background: saving, sound paused");
            app.SetPaused(true);
            return true;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            app.SetPaused(false);
            return true;
        default:
            return false;
    }
}

LifecycleWatch::LifecycleWatch(Application& app) : app_(app) { SDL_AddEventWatch(WatchEvent, &app_); }

// SDL finds the watch by function and userdata together, so both must match those given when
// adding it.
LifecycleWatch::~LifecycleWatch() { SDL_DelEventWatch(WatchEvent, &app_); }

}  // namespace engine
