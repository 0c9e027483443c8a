// The game in a browser page. The page passes its options (those of the game binary, from the page's
// address) as arguments. The persistent folder is mounted from IndexedDB before the game starts, then the
// browser's animation frames run it. The page's scripts reach the console through upnest_console: it runs
// console lines (as a script would) and answers with the dump.
#include <emscripten/emscripten.h>

#include <glm/mat4x4.hpp>
#include <iostream>
#include <sstream>

#include "app/GameConsoles.h"
#include "app/Options.h"
#include "app/web/LinkedClouds.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/console/Console.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Storage.h"
#include "platform/storage/web/BrowserStorage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/WindowedRuntime.h"
#include "scene/GameScene.h"

namespace {

struct BrowserGame {
    Options options;
    engine::BrowserFileLayer files;
    engine::ScopedFileLayer filesInUse{files};
    engine::Application app;
    std::unique_ptr<engine::WindowedRuntime> runtime;
    std::unique_ptr<engine::Console> console;
};

// Lives as long as the page: main returns while the browser goes on running the game.
BrowserGame* game = nullptr;

// clang-format off
EM_JS(void, TellPage, (const char* what, const char* text), {
    const handler = Module[UTF8ToString(what)];
    if (handler) handler(UTF8ToString(text));
});
// clang-format on

void Start() {
    engine::Application& app = game->app;
    RegisterChosenScene(app, game->options);
    engine::WindowedOptions windowed;
    windowed.packagedDataDir = engine::Storage::PackagedDataPath();
    game->runtime = engine::WindowedRuntime::Create(app, windowed);
    if (!game->runtime) {
        TellPage("onGameError", "这个浏览器无法运行游戏：需要 WebGL2。");
        return;
    }
    // Whether the clouds can be drawn is known once the context is there, before the scene asks.
    LinkCloudLibrary();
    app.LoadScene(kGameSceneIndex);
    game->console = MakeGameConsole(app, game->options.dt);
    game->runtime->AddConsoleCommands(*game->console);
    game->runtime->Run();
    TellPage("onGameStarted", "");
}

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            quoted += ' ';
            continue;
        }
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

// Runs the lines one by one, as a script; answers the dump, or {"error": "line N: ..."} at the first
// failing line.
extern "C" EMSCRIPTEN_KEEPALIVE const char* upnest_console(const char* lines) {
    static std::string answer;
    if (!game || !game->console) {
        answer = R"({"error": "the game has not started"})";
        return answer.c_str();
    }
    std::istringstream in(lines);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const engine::Console::Result result = game->console->RunLine(line);
        if (!result.ok) {
            answer =
                R"({"error": )" + JsonString("line " + std::to_string(number) + ": " + result.error) + "}";
            return answer.c_str();
        }
    }
    answer = game->console->Dump();
    return answer.c_str();
}

// Where a UI object's centre is on the screen, as "[x, y]" in canvas pixels from the bottom-left: for a
// control on a world canvas, through the camera onto the named surface that shows it. "null" when unknown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* upnest_screen_point(const char* path, const char* surfaceName) {
    static std::string answer;
    answer = "null";
    if (!game || !game->console) return answer.c_str();
    engine::GameObject* object = game->console->FindObject(path);
    const engine::RectTransform* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return answer.c_str();
    glm::vec2 point = rect->PixelRect().center();
    if (*surfaceName) {
        engine::GameObject* surface = game->console->FindObject(surfaceName);
        const engine::Camera* camera = engine::Camera::main(game->app.scene());
        if (!surface || !camera || !rect->canvas()) return answer.c_str();
        const glm::vec2 local = point / rect->canvas()->PixelSize() - 0.5f;
        const glm::vec4 world = surface->transform().LocalToWorldMatrix() * glm::vec4(local, 0, 1);
        const glm::vec2 screen(game->app.screen.width, game->app.screen.height);
        const glm::vec4 clip =
            camera->ProjectionMatrix(screen.x / screen.y) * camera->WorldToCameraMatrix() * world;
        point = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
    }
    answer = "[" + std::to_string(point.x) + ", " + std::to_string(point.y) + "]";
    return answer.c_str();
}

int main(int argc, char** argv) {
    std::string error;
    std::optional<Options> options = ParseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "upnest: " << error << "\n" << UsageText();
        TellPage("onGameError", ("启动参数有误：" + error).c_str());
        return 2;
    }
    if (options->seed) engine::Random::Seed(*options->seed);
    engine::Storage::SetPackagedDataPath("/data");
    const std::string persistent =
        options->dataDir.value_or(engine::Storage::DefaultPersistentDataPath("upnest"));
    engine::Storage::SetPersistentDataPath(persistent);
    game = new BrowserGame{.options = *options};
    game->app.screen = {options->screenWidth, options->screenHeight};
    engine::MountBrowserStorage(persistent, Start);
    return 0;
}
