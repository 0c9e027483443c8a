#pragma once
// The game in a window: an SDL window with the GLES renderer, the sound device, and SDL's input,
// around an Application. Each frame, after the scene's step (an Application frame hook, see
// platform/FRAME.md): the screen's size is taken from the window, the scene is drawn and presented,
// SDL's events are turned into the next frame's input, and the frame is held to the target rate.
//
// Real-time play (Run) steps the scene by the measured time between frames; a console script drives
// the same frames with its fixed step (unpaced, for tests and photographs).
#include <memory>
#include <string>

#include "platform/gfx/RenderTypes.h"

namespace engine {

class Application;
class Console;
class SceneRenderer;
namespace gfx {
class Renderer;
}

struct WindowedOptions {
    int width = 1280;  // window size in screen points
    int height = 720;
    std::string packagedDataDir;
    int targetFrameRate = 120;
    bool paced = true;      // false: frames as fast as they come (scripts)
    bool openSound = true;  // false: keep the null output (tests)
    // A window taller than it is wide shows the game in a landscape frame; this is written in the bars.
    std::string portraitHint;
};

class WindowedRuntime {
public:
    // Null, with the reason logged, when no window, GL ES 3.0 context or renderer can be made.
    static std::unique_ptr<WindowedRuntime> Create(Application& app, const WindowedOptions& options);
    ~WindowedRuntime();
    WindowedRuntime(const WindowedRuntime&) = delete;
    WindowedRuntime& operator=(const WindowedRuntime&) = delete;

    // Plays in real time until the application quits (the window's close button, or the game). In the
    // browser it returns at once: the page's animation frames run the game, and a quit shuts it down there.
    void Run();
    // `screenshot FILE`: the current frame as PNG.
    void AddConsoleCommands(Console& console);
    // Draws the scene as it stands (no step) and writes it; false with a log line on failure.
    bool Screenshot(const std::string& pngPath);

    const gfx::FrameStats& lastFrameStats() const;
    SceneRenderer& sceneRenderer();
    gfx::Renderer& renderer();

    struct Parts;

private:
    explicit WindowedRuntime(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
