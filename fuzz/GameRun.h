#pragma once
// A fresh application driven through the game's console, as the game binary's --script drives it, for one
// input. Frames stop at a limit: a `wait` or `frames` of any size may be asked for. `dump` writes only into
// the fuzz folder (FuzzFolder.h), since a path from the input may name any file the process may write.
#include <memory>
#include <string>
#include <string_view>

#include "platform/app/Application.h"
#include "platform/console/Console.h"
#include "scene/GameScene.h"

namespace fuzz {

class GameRun {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // The game scene's save: a plain file in the fuzz folder.
    static SceneOptions GameSceneOptions() { return {std::string("fuzz.save"), false}; }

    // Builds the scene with `build` and runs its first frame, which loads the save.
    GameRun(engine::Application::SceneBuilder build, int frameLimit);
    // Quits the normal way (which saves) and tears the scene down.
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Runs the lines of `script` until one fails or the frames run out.
    void RunLines(std::string_view script);
    engine::Application& app() { return app_; }

private:
    engine::Application app_;
    int frames_ = 0;
    std::unique_ptr<engine::Console> console_;
};

}  // namespace fuzz
