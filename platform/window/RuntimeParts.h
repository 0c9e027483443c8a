#pragma once
// The windowed runtime's parts, shared by its frame (WindowedRuntime.cpp) and the loop that drives the
// frames, which differs between a native window (RunLoop.cpp) and the browser (web/RunLoop.cpp).
#include <chrono>
#include <memory>
#include <string>

#include "platform/gfx/FramePacer.h"
#include "platform/gfx/RenderTypes.h"
#include "platform/gfx/Window.h"
#include "platform/window/SdlInput.h"
#include "platform/window/WindowedRuntime.h"

namespace engine {

class LifecycleWatch;

struct WindowedRuntime::Parts {
    Application* app = nullptr;
    std::unique_ptr<gfx::Window> window;
    std::unique_ptr<gfx::Renderer> renderer;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<LifecycleWatch> lifecycle;
    std::shared_ptr<Parts*> alive;  // the frame hook's way to know the runtime is still there
    SdlInput input;
    gfx::FramePacer pacer;
    bool paced = true;
    glm::ivec4 frame{0};  // the landscape frame the game draws in, within the drawable
    std::string portraitHint;
    gfx::FrameStats stats;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    glm::vec2 ScreenPixels() const { return glm::vec2(window->DrawableSize()); }
    void TakeScreenSize();
    void Draw();
    void PumpEvents();
    void EndFrame();
};

}  // namespace engine
