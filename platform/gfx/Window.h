#pragma once
// The desktop/phone window with its OpenGL ES 3.0 context (SDL2). Every GL call of this library
// must come from the thread that created the window: that thread is the rendering thread.
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/gfx/WindowEvent.h"

namespace engine::gfx {

struct WindowDesc {
    std::string title = "UP小窝";
    int width = 1280;  // logical size in screen points; the drawable size may be larger on high-DPI screens
    int height = 720;
    bool resizable = true;
    bool hidden = false;  // for tests that only draw into render textures
    bool vsync = true;
};

class Window {
public:
    // Null (with a logged reason) when SDL's video or an ES 3.0 context is unavailable.
    static std::unique_ptr<Window> Create(const WindowDesc& desc);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drains SDL's queue. The window handles resizes and F11 (borderless fullscreen toggle on
    // desktops) itself, then passes every event on, so input can be read from the same pump.
    void PollEvents(const std::function<void(const WindowEvent&)>& forward = {});
#ifdef __EMSCRIPTEN__
    // Also hands each touch and mouse event on at once, inside the page's own event handler: what a
    // browser allows a page only there (a phone opens its keyboard for an input focused then) cannot
    // wait for the next frame. Empty stops it.
    void SetPointerListener(std::function<void(const WindowEvent&)> listener);
#endif
    bool quitRequested() const { return quitRequested_; }

    glm::ivec2 DrawableSize() const;  // pixels of the default framebuffer
    void ToggleFullscreen();
    bool IsFullscreen() const;
    // False when the driver refuses (Xvfb does): pace with FramePacer then.
    bool vsyncActive() const { return vsyncActive_; }
    void SwapBuffers();
    // Each window has its own context; the one that draws makes its own current, since creating or
    // destroying another window leaves a different context (or none) current.
    void MakeCurrent();

private:
    struct Native;
    explicit Window(std::unique_ptr<Native> native);
    void HandleOwnEvent(const WindowEvent& event);

    std::unique_ptr<Native> native_;
    bool quitRequested_ = false;
    bool vsyncActive_ = false;
};

}  // namespace engine::gfx
