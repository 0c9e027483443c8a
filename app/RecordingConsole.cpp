#include "app/RecordingConsole.h"

#include "app/SceneComponents.h"
#include "laptop/GameFileManager.h"
#include "laptop/RecordControl.h"
#include "minigames/MiniGameFrame.h"
#include "platform/console/DumpJson.h"

namespace {

using Writer = engine::DumpWriter;
using engine::WriteDumpJson;

std::string RecordingSection(engine::Application& app) {
    const auto* files = FirstIncludingInactive<GameFileManager>(app.scene());
    const auto* control = FirstIncludingInactive<RecordControl>(app.scene());
    if (!files && !control) return {};
    return WriteDumpJson([&](Writer& w) {
        w.StartObject();
        w.Key("on");
        w.Bool(control && control->isRecording);
        w.Key("currentScore");
        w.Int(files ? files->currentScore : 0);
        w.Key("currentGameNum");
        w.Int(files ? files->currentGameNum : -1);
        w.EndObject();
    });
}

void WriteGame(Writer& w, const MiniGameFrame& game) {
    w.StartObject();
    w.Key("gameNumber");
    w.Int(game.GameNumber());
    w.Key("active");
    w.Bool(game.gameObject().activeInHierarchy());
    w.Key("gameStarted");
    w.Bool(game.gameStarted);
    w.Key("score");
    w.Double(game.score);
    w.EndObject();
}

std::string GamesSection(engine::Application& app) {
    const std::vector<MiniGameFrame*> games = ComponentsIncludingInactive<MiniGameFrame>(app.scene());
    if (games.empty()) return {};
    return WriteDumpJson([&](Writer& w) {
        w.StartObject();
        for (const MiniGameFrame* game : games) {
            engine::WriteDumpString(w, game->gameObject().name);
            WriteGame(w, *game);
        }
        w.EndObject();
    });
}

}  // namespace

void AddRecordingConsole(engine::Console& console, engine::Application& app) {
    console.AddDumpSection("recording", [&app] { return RecordingSection(app); });
    console.AddDumpSection("games", [&app] { return GamesSection(app); });
}
