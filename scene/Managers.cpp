// The scene's managers: events, saving, sound cues, messages, game control, button flags, preset comments.
#include "core/control/AudioManager.h"
#include "core/control/GameManager.h"
#include "core/control/InfoPanelManager.h"
#include "core/control/InputManager.h"
#include "core/save/DataPersistenceManager.h"
#include "laptop/SettingsLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/WorldCanvasPointers.h"
#include "platform/ui/EventSystem.h"
#include "scene/GameScene.h"
#include "videosite/Comments.h"

namespace {

// Walks the table from AudioManager::Cues() and gives each entry a child object with its own
// AudioSource, so the set of cues is decided by that table and not here.
void BuildAudioManager(engine::Scene& scene) {
    engine::GameObject& holder = scene.CreateObject("AudioManager");
    auto& manager = holder.AddComponent<AudioManager>();
    for (const auto& entry : AudioManager::Cues()) {
        // The entry's name serves twice, as the child object's name and as the source's clip name,
        // so renaming an entry changes both.
        engine::GameObject& cue = scene.CreateObject(std::string(entry.name), &holder.transform());
        auto& source = cue.AddComponent<engine::AudioSource>();
        source.clipName = std::string(entry.name);
        // entry.cue is a pointer to member: it picks which of the manager's Ref fields receives
        // this source. Two entries with the same member would leave only the later source bound.
        manager.*entry.cue = engine::Ref<engine::AudioSource>(&source);
    }
}

}  // namespace

ManagerParts BuildManagers(engine::Scene& scene, const SceneOptions& options) {
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    scene.CreateObject("WorldCanvasPointers").AddComponent<engine::WorldCanvasPointers>();

    auto& persistence = scene.CreateObject("DataPersistenceManager").AddComponent<DataPersistenceManager>();
    persistence.fileName = options.saveFileName.value_or("upnest.save");
    // Only an absent option takes the default: an explicit false stays false.
    persistence.useEncryption = options.scrambleSave.value_or(true);

    BuildAudioManager(scene);
    scene.CreateObject("Settings").AddComponent<SettingsLoader>();
    ManagerParts parts;
    parts.info = &scene.CreateObject("InfoPanelManager").AddComponent<InfoPanelManager>();
    parts.game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
    scene.CreateObject("InputManager").AddComponent<InputManager>();
    scene.CreateObject("Comments").AddComponent<Comments>();
    return parts;
}
