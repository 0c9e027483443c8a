/*
 * Turns the command line into an Options value and then registers the scene those options choose.
 * Parsing stops at the first bad argument, fills in the error text and returns nothing, so a
 * half-filled Options never reaches the caller. RegisterChosenScene relies on the app key having
 * been checked during parsing, so options built another way must name a known app.
 */
#include "app/Options.h"

#include <cmath>
#include <string_view>

#include "platform/app/Application.h"
#include "platform/base/ParseNumber.h"
#include "scene/AppScene.h"
#include "scene/AppTable.h"

namespace {

// Splits at the first 'x', so "1280x720" gives 1280 and 720. Both sides must be from 1 to 16384.
// The outputs can be changed even on failure: "1280x0" sets the width before the height is
// refused.
bool ParseScreen(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return engine::ParseNumber(text.substr(0, x), width) && engine::ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= 16384 && height <= 16384;
}

}  // namespace

const char* UsageText() {
    return "usage: upnest [--headless] [--dt SECONDS] [--seed N] [--screen WxH] [--script FILE|-]\n"
           "              [--data-dir DIR] [--save-file NAME] [--scramble on|off] [--app KEY]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // An empty view stands for a missing value as well as an empty one; hasValue tells them
        // apart.
        const std::string_view value = hasValue ? std::string_view(argv[i + 1]) : std::string_view{};
        auto need = [&](bool ok) {
            if (!ok) error = "bad or missing value for " + std::string(arg);
            return ok;
        };
        if (arg == "--headless") {
            // This flag takes no value, so continue skips the extra step at the end of the loop
            // that would swallow the next argument.
            o.headless = true;
            continue;
        }
        if (arg == "--dt") {
            // Zero, negative and infinite steps are refused, not only text that is no number.
            if (!need(hasValue && engine::ParseNumber(value, o.dt) && std::isfinite(o.dt) && o.dt > 0)) return std::nullopt;
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            if (!need(hasValue && engine::ParseNumber(value, seed))) return std::nullopt;
            o.seed = seed;
        } else if (arg == "--screen") {
            if (!need(hasValue && ParseScreen(value, o.screenWidth, o.screenHeight))) return std::nullopt;
            o.screenGiven = true;
        } else if (arg == "--script") {
            if (!need(hasValue)) return std::nullopt;
            o.script = std::string(value);
        } else if (arg == "--data-dir") {
            if (!need(hasValue && !value.empty())) return std::nullopt;
            o.dataDir = std::string(value);
        } else if (arg == "--save-file") {
            if (!need(hasValue && !value.empty())) return std::nullopt;
            o.scene.saveFileName = std::string(value);
        } else if (arg == "--scramble") {
            // Needs no hasValue test, because a missing value is an empty view and matches neither
            // word.
            if (!need(value == "on" || value == "off")) return std::nullopt;
            o.scene.scrambleSave = value == "on";
        } else if (arg == "--app") {
            if (!need(hasValue)) return std::nullopt;
            if (!desktop::FindApp(value)) {
                error = "no app " + std::string(value) + " (the apps: " + desktop::AppKeys() + ")";
                return std::nullopt;
            }
            o.app = std::string(value);
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
        // Steps over the value just used: after "--seed 7" the loop's own increment then lands on
        // the next option.
        ++i;
    }
    return o;
}

void RegisterChosenScene(engine::Application& app, const Options& options) {
    if (options.app) {
        // Dereferenced when the scene is built, so the key must be in the table and the table
        // entry must still exist by then.
        const desktop::AppEntry* shown = desktop::FindApp(*options.app);
        app.RegisterScene(kGameSceneIndex, [shown](engine::Scene& scene) { BuildAppScene(scene, *shown); });
    } else {
        // Copied into the callback so that building the scene later does not depend on the
        // caller's options still being alive.
        const SceneOptions sceneOptions = options.scene;
        app.RegisterScene(kGameSceneIndex,
                          [sceneOptions](engine::Scene& scene) { BuildGameScene(scene, sceneOptions); });
    }
}
