#pragma once
// The application moving to the background and back. A phone may give the app no more time once it
// is in the background, and kills background apps without a quit, so the move is caught in an SDL
// event watch (called as the event is raised, before any queue) and handed to Application::SetPaused,
// which saves and pauses sound.
#include "platform/gfx/WindowEvent.h"

namespace engine {

class Application;

// Acts on SDL_APP_WILLENTERBACKGROUND / DIDENTERBACKGROUND (pause) and WILLENTERFOREGROUND /
// DIDENTERFOREGROUND (resume); returns whether the event was one of them.
bool HandleLifecycleEvent(Application& app, const WindowEvent& event);

// Installs the watch for as long as the object lives. SDL's events must be initialised.
class LifecycleWatch {
public:
    explicit LifecycleWatch(Application& app);
    ~LifecycleWatch();
    LifecycleWatch(const LifecycleWatch&) = delete;
    LifecycleWatch& operator=(const LifecycleWatch&) = delete;

private:
    Application& app_;
};

}  // namespace engine
