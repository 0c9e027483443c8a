/*
 * Reports the recording state and each mini-game in the scene, shown or hidden. The games section
 * collects components by their common base, writes the values they share, and then adds the keys
 * of the particular game to the same object. The per-game writers therefore expect an open object
 * and must leave it open for WriteGame to close. Both sections look everything up again on each
 * dump, through a reference to the application that must stay valid as long as the console.
 */
#include "app/RecordingConsole.h"

#include "app/LaneBattleDump.h"
#include "app/SceneComponents.h"
#include "laptop/GameFileManager.h"
#include "laptop/RecordControl.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/jumper/LairoGameControl.h"
#include "minigames/jumper/LarioHeroControl.h"
#include "minigames/shooter/CLGOGameControl.h"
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
    // Either component is enough for the section to appear; the values of the missing one fall
    // back to false, or to 0 and -1.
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

// Writes the key as well as the x and y pair, so it can only be called directly inside an open
// object.
void WritePoint(Writer& w, const char* key, glm::vec3 at) {
    w.Key(key);
    w.StartArray();
    w.Double(at.x);
    w.Double(at.y);
    w.EndArray();
}

// The hero's world position and each enemy car's position from the spawn point, in spawn order.
void WriteRace(Writer& w, const RaceGameControl& race) {
    // No car means no "hero" key, while "enemies" is written in any case, as an empty array if
    // there is no spawn point.
    if (race.heroCarControl) WritePoint(w, "hero", race.heroCarControl->transform().position());
    w.Key("enemies");
    w.StartArray();
    if (race.enemySpawnPos)
        for (const engine::Transform* car : race.enemySpawnPos->transform().children()) {
            w.StartObject();
            // localPosition is relative to the spawn point, so these numbers cannot be compared
            // directly with the hero's, which come from position().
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

// The lives and their label, the figures up by pool index, the spawn interval and timer, the gun's
// picture (0 at rest, 1 firing).
void WriteShooter(Writer& w, const CLGOGameControl& shooter) {
    w.Key("lifeCount");
    w.Int(shooter.lifeCount);
    w.Key("lifeText");
    w.String(shooter.lifeText ? shooter.lifeText->text.c_str() : "");
    w.Key("figuresUp");
    w.StartArray();
    for (int figure : shooter.FiguresUp()) w.Int(figure);
    w.EndArray();
    w.Key("enemySpawnInterval");
    w.Double(shooter.enemySpawnInterval);
    w.Key("generateEnemyTimer");
    w.Double(shooter.generateEnemyTimer);
    w.Key("gunState");
    // The state is worked out by comparing the sprite now on the gun with gunState[1]. The size
    // test must come before that index. A missing gun, a short list or any other sprite all give
    // 0.
    w.Int(shooter.gun && shooter.gunState.size() > 1 && shooter.gun->sprite == shooter.gunState[1] ? 1 : 0);
}

// The hero (field position, velocity, charge, scale, flags) and the platforms' field positions in
// child order.
void WriteJumper(Writer& w, const LairoGameControl& jumper) {
    if (const LarioHeroControl* hero = jumper.larioHeroControl.Get()) {
        w.Key("hero");
        w.StartObject();
        WritePoint(w, "position", hero->transform().localPosition);
        // The body's velocity has two components and is widened with z = 0 to fit WritePoint,
        // which drops z again. A hero without a body reports zero velocity.
        WritePoint(w, "velocity", hero->rb ? glm::vec3(hero->rb->velocity(), 0.0f) : glm::vec3(0.0f));
        w.Key("jumpForceMultiplier");
        w.Double(hero->jumpForceMultiplier);
        w.Key("scale");
        // Only the x scale is reported, so a change on another axis does not show here.
        w.Double(hero->transform().localScale.x);
        w.Key("canJump");
        w.Bool(hero->canJump);
        w.Key("needMove");
        w.Bool(hero->needMove);
        w.Key("timer");
        w.Double(hero->timer);
        w.EndObject();
    }
    w.Key("platforms");
    w.StartArray();
    if (jumper.platformParent)
        for (const engine::Transform* platform : jumper.platformParent->transform().children()) {
            w.StartObject();
            // Relative to the platform parent, so moving that parent leaves these values
            // unchanged.
            WritePoint(w, "position", platform->localPosition);
            w.EndObject();
        }
    w.EndArray();
}

// The first four values come from the frame itself and are the same for every game. A new kind of
// game is listed with just these until it gets its own cast below.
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
    // Each cast gives null unless the game is of that type, so a game adds only the keys of the
    // types it matches. The extra keys follow the shared ones in the same object.
    if (const auto* race = dynamic_cast<const RaceGameControl*>(&game)) WriteRace(w, *race);
    if (const auto* shooter = dynamic_cast<const CLGOGameControl*>(&game)) WriteShooter(w, *shooter);
    if (const auto* jumper = dynamic_cast<const LairoGameControl*>(&game)) WriteJumper(w, *jumper);
    if (const auto* lota = dynamic_cast<const LotaGameControl*>(&game)) WriteLaneBattle(w, *lota);
    w.EndObject();
}

std::string GamesSection(engine::Application& app) {
    // Asking for the base type finds every derived game in one walk, in hierarchy order, which is
    // also the order of the entries.
    const std::vector<MiniGameFrame*> games = ComponentsIncludingInactive<MiniGameFrame>(app.scene());
    if (games.empty()) return {};
    return WriteDumpJson([&](Writer& w) {
        w.StartObject();
        for (const MiniGameFrame* game : games) {
            // The object's name becomes the entry's key, so game windows need distinct names to be
            // told apart by a reader of the JSON.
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
