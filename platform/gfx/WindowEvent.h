#pragma once
// The window system's event as the window passes it on to input and lifecycle handling: SDL's on native
// builds, the browser's (queued by the web window from its DOM callbacks) in the browser build.
#ifdef __EMSCRIPTEN__
#include <string>

namespace engine {

struct BrowserEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        MouseDown,
        MouseMove,
        MouseUp,
        KeyDown,
        KeyUp,
        Text,         // typed text, committed
        Composition,  // the IME's unfinished text (empty when it ends)
        FocusLost,
        Quit,
    };
    Type type = Type::Quit;
    long long id = 0;  // touch identifier
    float x = 0.0f;    // canvas pixels, origin at the bottom-left, y up
    float y = 0.0f;
    int button = 0;  // mouse button, 0 the main one
    bool repeat = false;
    std::string code;  // key: the DOM's KeyboardEvent.code ("KeyW", "Space"...)
    std::string text;  // Text and Composition
};

using WindowEvent = BrowserEvent;

}  // namespace engine
#else
union SDL_Event;

namespace engine {
using WindowEvent = SDL_Event;
}
#endif
