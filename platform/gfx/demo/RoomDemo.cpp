// Shows the demo room with its laptop canvas and HUD, writes a screenshot and exits.
// Usage: upnest_gfx_demo [screenshot.png] [--frames N]   (N > 1 keeps the window up for N paced frames)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DemoRoom.h"
#include "platform/gfx/FramePacer.h"
#include "platform/gfx/Window.h"

using namespace engine::gfx;

// Replaces everything from the last dot, so "room_demo.png" becomes "room_demo_seated.png"; a name
// without a dot just gains the suffix.
static std::string SeatedPath(const std::string& path) {
    const size_t dot = path.rfind('.');
    return (dot == std::string::npos ? path : path.substr(0, dot)) + "_seated.png";
}

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    std::string screenshot = "room_demo.png";
    int frames = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            frames = std::max(1, std::atoi(argv[++i]));
        else
            screenshot = argv[i];
    }
    auto window = Window::Create({});
    if (!window) return 1;
    // Declared after the window so that it is destroyed first, while the window it refers to still
    // exists.
    auto renderer = Renderer::Create(*window);
    if (!renderer) return 1;
    auto font = Font::OpenDefault(UPNEST_PACKAGED_DATA_DIR);
    demo::DemoRoom room = demo::BuildDemoRoom(*renderer);
    renderer->SetEnvironment(room.environment);
    FramePacer pacer(60);
    for (int frame = 0; frame < frames && !window->quitRequested(); ++frame) {
        window->PollEvents();
        renderer->BeginFrame();
        // The canvas must be filled before RenderView samples it as the laptop's screen.
        demo::DrawLaptopCanvas(*renderer, *font, room.laptopScreen);
        renderer->RenderView({.camera = room.camera, .target = {}}, room.items);
        demo::DrawHud(*renderer, *font);
        if (frame == 0 && !renderer->WriteScreenshot(screenshot)) return 1;
        if (frame == 0) {
            // Drawn over the first view once that is saved, so the seated picture gets no HUD of
            // its own.
            renderer->RenderView({.camera = room.seatedCamera, .target = {}}, room.items);
            if (!renderer->WriteScreenshot(SeatedPath(screenshot))) return 1;
        }
        window->SwapBuffers();
        // The time runs from the start of main and includes both screenshots.
        if (frame == 0)
            std::printf("first frame after %.0f ms\n",
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                            .count());
        pacer.WaitForNextFrame();
    }
    // Counts cover the last frame only. With a single frame they include the seated view as well.
    const FrameStats& stats = renderer->stats();
    std::printf("draw calls %d (scene %d, shadow %d, ui %d), triangles %d\n", stats.drawCalls,
                stats.sceneDrawCalls, stats.shadowDrawCalls, stats.uiDrawCalls, stats.triangles);
    return 0;
}
