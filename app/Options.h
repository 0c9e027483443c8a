#pragma once
// Command-line options of the game binary (see docs/console.md).
#include <cstdint>
#include <optional>
#include <string>

#include "scene/GameScene.h"

namespace engine {
class Application;
}

struct Options {
    bool headless = false;
    double dt = 1.0 / 60.0;
    std::optional<uint64_t> seed;
    int screenWidth = 1920;
    int screenHeight = 1080;
    bool screenGiven = false;  // windowed: the window's size; otherwise 1280x720
    std::optional<std::string> script;  // a file, or "-" for standard input
    std::optional<std::string> dataDir;
    std::optional<std::string> app;  // an app table key: that app's window alone instead of the game
    SceneOptions scene;
};

// Parses argv; on a bad argument returns nothing and puts the reason in `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();
// Registers the scene the options choose as the game scene: one app's window alone, or the whole game.
void RegisterChosenScene(engine::Application& app, const Options& options);
