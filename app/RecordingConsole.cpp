#include "app/RecordingConsole.h"

#include "app/LaneBattleDump.h"
#include "app/SceneComponents.h"
#include "laptop/GameFileManager.h"
#include "laptop/RecordControl.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/lanebattle/LotaGameControl.h"
#include "minigames/race/HeroCarControl.h"
#include "minigames/race/RaceGameControl.h"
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

void WritePoint(Writer& w, const char* key, glm::vec3 at) {
    w.Key(key);
    w.StartArray();
    w.Double(at.x);
    w.Double(at.y);
    w.EndArray();
}

// The hero's world position and each enemy car's position from the spawn point, in spawn order.
void WriteRace(Writer& w, const RaceGameControl& race) {
    if (race.heroCarControl) WritePoint(w, "hero", race.heroCarControl->transform().position());
    w.Key("enemies");
    w.StartArray();
    if (race.enemySpawnPos)
        for (const engine::Transform* car : race.enemySpawnPos->transform().children()) {
            w.StartObject();
            WritePoint(w, "position", car->localPosition);
            w.EndObject();
        }
    w.EndArray();
    w.Key("isAccelerating");
    w.Bool(race.isAccelerating);
    w.Key("generateInterval");
    w.Double(race.generateInterval);
    w.Key("timer");
    w.Double(race.timer);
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
    if (const auto* race = dynamic_cast<const RaceGameControl*>(&game)) WriteRace(w, *race);
    if (const auto* lota = dynamic_cast<const LotaGameControl*>(&game)) WriteLaneBattle(w, *lota);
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
