/*
 * Owns the native SDL window and its OpenGL ES 3.0 context. Create brings up video, window and
 * context in that order and returns null if a step fails, while Native undoes whatever was
 * reached. After that, PollEvents drains SDL's queue, acting on quit and F11 before passing each
 * event on.
 */
#include "platform/gfx/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "platform/base/Log.h"

namespace engine::gfx {

// Made only after SDL_InitSubSystem succeeds, so the quit call here balances it. The context goes
// before its window, and the null checks let a half-built one be destroyed.
struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {
// Must run before SDL_CreateWindow, since SDL uses these attributes when it creates the window and
// context.
void RequestEsContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

Uint32 WindowFlags(const WindowDesc& desc) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (desc.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= desc.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    return flags;
}
}  // namespace

Window::Window(std::unique_ptr<Native> native) : native_(std::move(native)) {}
// Defaulted here because unique_ptr needs the complete Native type to delete it.
Window::~Window() = default;

std::unique_ptr<Window> Window::Create(const WindowDesc& desc) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError(std::string("no video device, no window: ") + SDL_GetError());
        return nullptr;
    }
    auto native = std::make_unique<Native>();
    RequestEsContext();
    native->window = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      desc.width, desc.height, WindowFlags(desc));
    if (native->window) native->context = SDL_GL_CreateContext(native->window);
    // Catches a failed window as well, since the context is then never attempted.
    if (!native->context) {
        LogError(std::string("no OpenGL ES 3.0 context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(native->window, native->context);
    std::unique_ptr<Window> window(new Window(std::move(native)));
    // The swap interval belongs to the current context, hence after MakeCurrent. The flag is true
    // only if vsync was asked for and SDL accepted it.
    window->vsyncActive_ = desc.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!desc.vsync) SDL_GL_SetSwapInterval(0);
    LogInfo(std::string("GL context: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return window;
}

void Window::PollEvents(const std::function<void(const SDL_Event&)>& forward) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleOwnEvent(event);
        if (forward) forward(event);
    }
}

void Window::HandleOwnEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quitRequested_ = true;
    // Key repeats are ignored, or holding F11 would keep flipping the mode.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
        ToggleFullscreen();
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0, 0};
    SDL_GL_GetDrawableSize(native_->window, &size.x, &size.y);
    return size;
}

bool Window::IsFullscreen() const {
    // The desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts.
    return (SDL_GetWindowFlags(native_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::ToggleFullscreen() {
    SDL_SetWindowFullscreen(native_->window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(native_->window); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(native_->window, native_->context); }

}  // namespace engine::gfx
