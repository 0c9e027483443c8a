/*
 * Applies the log and storage settings first, then builds the application, loads the scene and
 * attaches a console and, on request, a window to that same application. The settings go through
 * static calls, so they are not kept per instance.
 */
#pragma once
// The real game scene for benchmarks: an application on a data folder, its console stepping `step` seconds a
// frame, and, if asked, its window (unpaced, without sound).
#include <memory>
#include <string>

#include "app/GameConsoles.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/console/Console.h"
#include "platform/storage/Storage.h"
#include "platform/window/WindowedRuntime.h"
#include "scene/GameScene.h"

struct BenchGame {
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Console> console;
    // Null when no window was asked for or Create failed, so test it before use.
    std::unique_ptr<engine::WindowedRuntime> runtime;

    BenchGame(const std::string& dataFolder, bool windowed, double step) {
        engine::SetLogEcho(false);
        engine::Storage::SetPersistentDataPath(dataFolder);
        engine::Storage::SetPackagedDataPath(UPNEST_PACKAGED_DATA_DIR);
        app = std::make_unique<engine::Application>();
        app->screen = {1280, 720};
        app->RegisterScene(kGameSceneIndex, [](engine::Scene& scene) {
            BuildGameScene(scene, {"bench.save", false});
        });
        app->LoadScene(kGameSceneIndex);
        console = MakeGameConsole(*app, step);
        if (!windowed) return;
        engine::WindowedOptions options;
        options.packagedDataDir = UPNEST_PACKAGED_DATA_DIR;
        options.paced = false;
        options.openSound = false;
        runtime = engine::WindowedRuntime::Create(*app, options);
    }
    ~BenchGame() {
        // Console and window were both made on *app, so it goes last. Implicit destruction, in
        // reverse declaration order, would drop the window before the console.
        console.reset();
        runtime.reset();
        app.reset();
    }
};
