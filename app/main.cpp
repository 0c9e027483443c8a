// The game binary. Windowed (the default) it opens the game's window and plays in real time; headless
// (--headless) it runs the scene without a window, GPU or sound device, each frame advancing the clock
// by --dt, as fast as it can. A script (--script) drives either with the fixed step --dt, and when the
// script ends the game quits the normal way, which saves; so does the headless game on SIGTERM or SIGINT
// (the window's quit event does it for the windowed one). With --app it shows one app's window alone.
#include <fcntl.h>
#include <unistd.h>

#include <iostream>

#include "app/GameConsoles.h"
#include "app/Options.h"
#include "app/QuitSignals.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/console/Console.h"
#include "platform/storage/Storage.h"
#include "platform/window/WindowedRuntime.h"
#include "scene/GameScene.h"

namespace {

int RunScript(engine::Console& console, const std::string& script) {
    // The first frame loads the save: a script starts with the game as the player first sees it.
    console.RunFrames(1);
    const int fd = script == "-" ? STDIN_FILENO : open(script.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        engine::LogError("Cannot open script " + script);
        return 2;
    }
    QuitAwareInput input(fd);
    std::istream lines(&input);
    const int status = console.RunScript(lines, script == "-" ? "stdin" : script);
    if (fd != STDIN_FILENO) close(fd);
    return status;
}

int RunHeadless(engine::Application& app, const Options& options) {
    InstallQuitSignals();
    QuitOnSignal(app);
    const std::unique_ptr<engine::Console> console = MakeGameConsole(app, options.dt);
    int status = 0;
    if (options.script)
        status = RunScript(*console, *options.script);
    else
        while (!app.quitRequested()) app.RunFrame(options.dt);
    app.Shutdown();
    return status;
}

int RunWindowed(engine::Application& app, const Options& options) {
    engine::WindowedOptions windowed;
    windowed.width = options.screenGiven ? options.screenWidth : 1280;
    windowed.height = options.screenGiven ? options.screenHeight : 720;
    windowed.packagedDataDir = engine::Storage::PackagedDataPath();
    windowed.paced = !options.script;
    windowed.portraitHint = "请将手机横过来玩";
    std::unique_ptr<engine::WindowedRuntime> runtime = engine::WindowedRuntime::Create(app, windowed);
    if (!runtime) {
        engine::LogError("The game needs a window with OpenGL ES 3.0 (or run it with --headless)");
        return 1;
    }
    const std::unique_ptr<engine::Console> console = MakeGameConsole(app, options.dt);
    runtime->AddConsoleCommands(*console);
    int status = 0;
    if (options.script)
        status = RunScript(*console, *options.script);
    else
        runtime->Run();
    app.Shutdown();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<Options> options = ParseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "upnest: " << error << "\n" << UsageText();
        return 2;
    }
    if (options->seed) engine::Random::Seed(*options->seed);
    const std::string defaultDataDir = engine::Storage::DefaultPersistentDataPath("upnest");
    engine::Storage::SetPersistentDataPath(options->dataDir.value_or(defaultDataDir));

    engine::Application app;
    app.screen = {options->screenWidth, options->screenHeight};
    RegisterChosenScene(app, *options);
    app.LoadScene(kGameSceneIndex);
    return options->headless ? RunHeadless(app, *options) : RunWindowed(app, *options);
}
