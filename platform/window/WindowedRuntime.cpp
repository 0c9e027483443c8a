/*
 * Builds the window, renderer, scene renderer and sound around an Application, and hangs the end
 * of each frame on it as a hook. Create makes the parts in order of need and registers the hook;
 * from then on each step of the application ends in EndFrame, which draws, presents, reads events
 * and waits. Draw is shared with Screenshot, so a picture is made the same way as a frame. All
 * state lives in Parts, which the hook reaches through a weak pointer.
 */
#include "platform/window/WindowedRuntime.h"

#include "platform/app/Application.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/base/Log.h"
#include "platform/console/Console.h"
#include "platform/gfx/FramePacer.h"
#include "platform/gfx/Letterbox.h"
#include "platform/gfx/Renderer.h"
#include "platform/gfx/Window.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/AppLifecycle.h"
#include "platform/window/RuntimeParts.h"

namespace engine {

// The game's screen is the landscape frame: all of a wide window, the middle of a portrait or squarish one.
void WindowedRuntime::Parts::TakeScreenSize() {
    const glm::ivec2 size = window->DrawableSize();
    // A window without area keeps the last frame and screen size, so layout never sees a zero.
    if (size.x <= 0 || size.y <= 0) return;
    frame = gfx::LandscapeFrame(size);
    // The frame is x, y, width, height: with {0, 600, 1080, 608} the game's screen is 1080 by 608,
    // and input is counted from (0, 600).
    app->screen = {frame.z, frame.w};
    input.SetFrameOrigin(glm::vec2(frame.x, frame.y));
}

void WindowedRuntime::Parts::Draw() {
    // Track comes before the composition is read, because a change of field clears it.
    input.textEntry().Track(app->scene());
    scene->canvases().SetComposition(input.textEntry().composition());
    renderer->BeginFrame();
    const glm::ivec2 size = window->DrawableSize();
    const bool letterboxed = gfx::IsLetterboxed(size, frame);
    if (letterboxed) renderer->SetFrame(frame);
    scene->DrawFrame(app->scene(), Seconds());
    renderer->SetFrame({});  // what reads the window back reads all of it
    // The hint asks for a turn only of a window that is upright.
    if (letterboxed) scene->DrawLetterboxBars(size, frame, size.y > size.x ? portraitHint : "");
    stats = renderer->stats();
}

void WindowedRuntime::Parts::PumpEvents() {
    window->PollEvents([this](const WindowEvent& event) { input.HandleEvent(event, ScreenPixels()); });
    if (window->quitRequested()) app->Quit();
}

void WindowedRuntime::Parts::EndFrame() {
    TakeScreenSize();
    Draw();
    window->SwapBuffers();
    // Events are read after the step and the drawing, so what they queue is for the next step.
    PumpEvents();
    TakeScreenSize();  // a resize reaches the next frame's layout
    // The game may change its rate while running; the pacer is told only when the two differ.
    if (pacer.targetFrameRate() != app->targetFrameRate) pacer.SetTargetFrameRate(app->targetFrameRate);
    if (paced) pacer.WaitForNextFrame();
}

WindowedRuntime::WindowedRuntime(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

WindowedRuntime::~WindowedRuntime() {
    // This body runs before parts_ is destroyed, so the context is current when the GL objects are
    // deleted.
    if (parts_->window)
        parts_->window->MakeCurrent();  // the scene's GL objects go with this window's context
    // Cleared only if it is still this runtime's renderer; one made active since then stays.
    if (ActiveRenderer() == parts_->renderer.get()) SetActiveRenderer(nullptr);
}

std::unique_ptr<WindowedRuntime> WindowedRuntime::Create(Application& app, const WindowedOptions& options) {
    auto parts = std::make_unique<Parts>();
    parts->app = &app;
    parts->window = gfx::Window::Create({.width = options.width, .height = options.height});
    // Both failures return before the application has been given a rate, sound, listener or hook.
    if (!parts->window) return nullptr;
    parts->renderer = gfx::Renderer::Create(*parts->window);
    if (!parts->renderer) return nullptr;
    parts->scene = std::make_unique<SceneRenderer>(*parts->renderer, options.packagedDataDir);
    SetActiveRenderer(parts->renderer.get());
    app.targetFrameRate = options.targetFrameRate;
    parts->pacer.SetTargetFrameRate(options.targetFrameRate);
    parts->paced = options.paced;
    parts->portraitHint = options.portraitHint;
    if (options.openSound) app.SetAudioOutput(OpenAudioOutput());
    parts->lifecycle = std::make_unique<LifecycleWatch>(app);
    app.AddPauseListener([&app](bool paused) {
        if (paused)
            app.audio().Pause();
        else
            app.audio().Resume();
    });
    // The hook runs only after a step, so the first step needs the size taken here.
    parts->TakeScreenSize();
    // The hook stays with the application and may outlast the runtime; once Parts is gone the lock
    // fails and it does nothing. Moving the unique_ptr below leaves Parts at the same address, so
    // the stored pointer holds.
    parts->alive = std::make_shared<Parts*>(parts.get());
    app.AddFrameHook([alive = std::weak_ptr<Parts*>(parts->alive)](double) {
        if (auto self = alive.lock()) (*self)->EndFrame();
    });
    return std::unique_ptr<WindowedRuntime>(new WindowedRuntime(std::move(parts)));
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
    // Read before the swap, after which the back buffer's contents are undefined.
    const bool written = parts_->renderer->WriteScreenshot(pngPath);
    parts_->window->SwapBuffers();
    if (written) LogInfo("screenshot " + pngPath);
    return written;
}

// The reference stays the same, but each Draw overwrites the figures, a screenshot's included.
const gfx::FrameStats& WindowedRuntime::lastFrameStats() const { return parts_->stats; }

SceneRenderer& WindowedRuntime::sceneRenderer() { return *parts_->scene; }

gfx::Renderer& WindowedRuntime::renderer() { return *parts_->renderer; }

}  // namespace engine
