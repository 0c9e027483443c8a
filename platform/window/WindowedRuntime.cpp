#include "platform/window/WindowedRuntime.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/app/Application.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/base/Log.h"
#include "platform/console/Console.h"
#include "platform/gfx/FramePacer.h"
#include "platform/gfx/Renderer.h"
#include "platform/gfx/Window.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/AppLifecycle.h"
#include "platform/window/SdlInput.h"

namespace engine {
namespace {

constexpr double kLongestStep = 0.1;  // seconds: a stall (a drag of the window) is not played out at once

}  // namespace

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

void WindowedRuntime::Parts::TakeScreenSize() {
    const glm::ivec2 size = window->DrawableSize();
    if (size.x > 0 && size.y > 0) app->screen = {size.x, size.y};
}

void WindowedRuntime::Parts::Draw() {
    input.textEntry().Track(app->scene());
    scene->canvases().SetComposition(input.textEntry().composition());
    renderer->BeginFrame();
    scene->DrawFrame(app->scene(), Seconds());
    stats = renderer->stats();
}

void WindowedRuntime::Parts::PumpEvents() {
    window->PollEvents([this](const SDL_Event& event) {
        if (event.type == SDL_QUIT) app->Quit();
        input.HandleEvent(event, ScreenPixels());
    });
}

void WindowedRuntime::Parts::EndFrame() {
    TakeScreenSize();
    Draw();
    window->SwapBuffers();
    PumpEvents();
    TakeScreenSize();  // a resize reaches the next frame's layout
    if (paced) pacer.WaitForNextFrame();
}

WindowedRuntime::WindowedRuntime(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

WindowedRuntime::~WindowedRuntime() {
    if (parts_->window)
        parts_->window->MakeCurrent();  // the scene's GL objects go with this window's context
}

std::unique_ptr<WindowedRuntime> WindowedRuntime::Create(Application& app, const WindowedOptions& options) {
    auto parts = std::make_unique<Parts>();
    parts->app = &app;
    parts->window = gfx::Window::Create({.width = options.width, .height = options.height});
    if (!parts->window) return nullptr;
    parts->renderer = gfx::Renderer::Create(*parts->window);
    if (!parts->renderer) return nullptr;
    parts->scene = std::make_unique<SceneRenderer>(*parts->renderer, options.packagedDataDir);
    parts->pacer.SetTargetFrameRate(options.targetFrameRate);
    parts->paced = options.paced;
    if (options.openSound) app.SetAudioOutput(OpenAudioOutput());
    parts->lifecycle = std::make_unique<LifecycleWatch>(app);
    app.AddPauseListener([&app](bool paused) {
        if (paused)
            app.audio().Pause();
        else
            app.audio().Resume();
    });
    parts->TakeScreenSize();
    parts->alive = std::make_shared<Parts*>(parts.get());
    app.AddFrameHook([alive = std::weak_ptr<Parts*>(parts->alive)](double) {
        if (auto self = alive.lock()) (*self)->EndFrame();
    });
    return std::unique_ptr<WindowedRuntime>(new WindowedRuntime(std::move(parts)));
}

void WindowedRuntime::Run() {
    Application& app = *parts_->app;
    double step = 1.0 / std::max(parts_->pacer.targetFrameRate(), 1);
    while (!app.quitRequested()) {
        if (app.paused()) {  // in the background: no drawing, no steps, until the app comes back
            parts_->PumpEvents();
            SDL_Delay(50);
            continue;
        }
        app.RunFrame(step);
        step = std::clamp(parts_->pacer.lastFrameSeconds(), 0.0, kLongestStep);
    }
}

void WindowedRuntime::AddConsoleCommands(Console& console) {
    console.AddCommand("screenshot", [this](const Console::Args& args, std::string_view) -> Console::Result {
        if (args.size() != 1) return {false, "usage: screenshot FILE"};
        if (!Screenshot(args[0])) return {false, "cannot write '" + args[0] + "'"};
        return {};
    });
}

bool WindowedRuntime::Screenshot(const std::string& pngPath) {
    parts_->TakeScreenSize();
    parts_->Draw();
    const bool written = parts_->renderer->WriteScreenshot(pngPath);
    parts_->window->SwapBuffers();
    if (written) LogInfo("screenshot " + pngPath);
    return written;
}

const gfx::FrameStats& WindowedRuntime::lastFrameStats() const { return parts_->stats; }

SceneRenderer& WindowedRuntime::sceneRenderer() { return *parts_->scene; }

gfx::Renderer& WindowedRuntime::renderer() { return *parts_->renderer; }

}  // namespace engine
