/*
 * Builds an application around one scene, runs its first frame, then feeds script lines to its
 * console until the destructor shuts it down.
 */
#include "fuzz/GameRun.h"

#include <sstream>

#include "app/GameConsoles.h"
#include "fuzz/FuzzFolder.h"

namespace fuzz {

GameRun::GameRun(engine::Application::SceneBuilder build, int frameLimit) {
    app_.RegisterScene(kGameSceneIndex, std::move(build));
    app_.LoadScene(kGameSceneIndex);
    // Added before RunFrames(1) below, so the first frame counts towards frameLimit too.
    app_.AddFrameHook([this, frameLimit](double) {
        if (++frames_ >= frameLimit) app_.Quit();
    });
    console_ = MakeGameConsole(app_, kFrameSeconds);
    console_->ConfineFilesTo(FileInFolder(""));
    console_->RunFrames(1);
}

GameRun::~GameRun() {
    app_.Quit();
    app_.Shutdown();
}

void GameRun::RunLines(std::string_view script) {
    std::istringstream lines{std::string(script)};
    console_->RunScript(lines, "fuzz");
}

}  // namespace fuzz
