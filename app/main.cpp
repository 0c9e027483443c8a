// The game binary. Headless (--headless) it runs the scene without a window, GPU or sound device, each
// frame advancing the clock by --dt, as fast as it can; a script (--script) drives it, and when the script
// ends the game quits the normal way, which saves.
#include <fstream>
#include <iostream>

#include "app/GameConsole.h"
#include "app/Options.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/console/Console.h"
#include "platform/storage/Storage.h"
#include "scene/GameScene.h"

namespace {

int RunHeadless(engine::Application& app, const Options& options) {
    engine::Console console(app, options.dt);
    AddGameConsole(console, app);
    // The first frame loads the save: a script starts with the game as the player first sees it.
    console.RunFrames(1);
    int status = 0;
    if (options.script) {
        if (*options.script == "-") {
            status = console.RunScript(std::cin, "stdin");
        } else {
            std::ifstream file(*options.script);
            if (!file) {
                engine::LogError("Cannot open script " + *options.script);
                return 2;
            }
            status = console.RunScript(file, *options.script);
        }
    } else {
        while (!app.quitRequested()) app.RunFrame(options.dt);
    }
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
    if (options->dataDir) engine::Storage::SetPersistentDataPath(*options->dataDir);
    if (!options->headless) engine::LogInfo("No window yet: running headless");

    engine::Application app;
    app.screen = {options->screenWidth, options->screenHeight};
    const SceneOptions sceneOptions = options->scene;
    app.RegisterScene(kGameSceneIndex, [sceneOptions](engine::Scene& scene) { BuildGameScene(scene, sceneOptions); });
    app.LoadScene(kGameSceneIndex);
    return RunHeadless(app, *options);
}
