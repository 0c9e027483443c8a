/*
 * Gives the console its save and restart commands and the dump sections for the saved state, the
 * game's panels and the sound cues. Each command or section finds its manager at the moment it
 * runs. A command without its manager fails with a message, whereas a section still writes its
 * usual keys with false, empty or zero values, except `save`, which becomes a JSON null.
 */
#include "app/GameConsole.h"

#include "core/control/AudioManager.h"
#include "core/control/GameManager.h"
#include "core/control/InfoPanelManager.h"
#include "core/save/DataPersistenceManager.h"
#include "core/save/GameDataJson.h"
#include "platform/console/DumpJson.h"
#include "platform/ui/Text.h"

namespace {

using Writer = engine::DumpWriter;
using engine::WriteDumpJson;

// A panel as the player sees it: shown or not, and the text of its label.
void WritePanel(Writer& w, const engine::GameObject* panel, const engine::Text* label) {
    w.StartObject();
    w.Key("active");
    w.Bool(panel && panel->activeInHierarchy());
    w.Key("text");
    engine::WriteDumpString(w, label ? label->text : std::string());
    w.EndObject();
}

// The label is expected on the panel's child at index 0. A missing panel, child or Text gives
// nullptr, which WritePanel turns into an empty text.
const engine::Text* FirstChildLabel(const engine::GameObject* panel) {
    const engine::Transform* first = panel ? panel->transform().GetChild(0) : nullptr;
    return first ? first->gameObject().GetComponent<engine::Text>() : nullptr;
}

// Serialises what the manager collects now instead of reading a save file. The literal "null"
// keeps the section valid JSON when there is no manager or no data.
std::string SaveSection() {
    DataPersistenceManager* manager = DataPersistenceManager::instance();
    const GameData* data = manager ? manager->CollectState() : nullptr;
    return data ? GameDataToJson(*data) : "null";
}

}  // namespace

void AddGameConsole(engine::Console& console, engine::Application& app) {
    // Goes through the manager's own SaveGame, and reports success whenever a manager exists,
    // since no result of the save is looked at.
    console.AddCommand("save", [](const engine::Console::Args&, std::string_view) {
        DataPersistenceManager* manager = DataPersistenceManager::instance();
        if (!manager) return engine::Console::Result{false, "no persistence manager"};
        manager->SaveGame();
        return engine::Console::Result{};
    });
    console.AddCommand("restart", [&app](const engine::Console::Args&, std::string_view) {
        auto* game = app.scene().FindObjectOfType<GameManager>();
        if (!game) return engine::Console::Result{false, "no game manager"};
        game->Restart();
        return engine::Console::Result{};
    });

    // SaveSection needs no application, because the manager is reached through its static
    // instance; it is therefore passed without a lambda.
    console.AddDumpSection("save", SaveSection);
    console.AddDumpSection("gameOver", [&app] {
        auto* game = app.scene().FindObjectOfType<GameManager>();
        const engine::GameObject* panel = game ? game->gameOverPanel.Get() : nullptr;
        return WriteDumpJson([&](Writer& w) { WritePanel(w, panel, FirstChildLabel(panel)); });
    });
    console.AddDumpSection("quitPanels", [&app] {
        auto* game = app.scene().FindObjectOfType<GameManager>();
        return WriteDumpJson([&](Writer& w) {
            w.StartObject();
            w.Key("quitGamePanel");
            // The chain stops at the first null, so a missing manager or panel reads as not shown.
            w.Bool(game && game->quitGamePanel && game->quitGamePanel->activeInHierarchy());
            w.Key("quitLindowsPanel");
            w.Bool(game && game->quitLindowsPanel && game->quitLindowsPanel->activeInHierarchy());
            w.EndObject();
        });
    });
    console.AddDumpSection("panels", [&app] {
        auto* info = app.scene().FindObjectOfType<InfoPanelManager>();
        return WriteDumpJson([&](Writer& w) {
            w.StartObject();
            w.Key("infoPanel");
            WritePanel(w, info ? info->infoPanel.Get() : nullptr, info ? info->infoText.Get() : nullptr);
            w.Key("ingameInfoPanel");
            WritePanel(w, info ? info->ingameInfoPanel.Get() : nullptr, info ? info->ingameInfoText.Get() : nullptr);
            w.EndObject();
        });
    });
    console.AddDumpSection("cues", [&app] {
        auto* audio = app.scene().FindObjectOfType<AudioManager>();
        return WriteDumpJson([&](Writer& w) {
            w.StartObject();
            for (const auto& entry : AudioManager::Cues()) {
                // The length is passed along, so the name need not end in a null character.
                w.Key(entry.name.data(), static_cast<rapidjson::SizeType>(entry.name.size()));
                // `entry.cue` is a pointer to a member of AudioManager, which lets one table
                // supply both the key and the source to read. A cue without a source reports 0
                // plays, so the set of keys does not depend on the scene.
                const engine::AudioSource* source = audio ? (audio->*entry.cue).Get() : nullptr;
                w.Int(source ? source->playCount() : 0);
            }
            w.EndObject();
        });
    });
}
