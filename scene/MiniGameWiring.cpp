// Hands every game window's controller what the scene authors for it: the recording, the desktop's
// messages and the room's touch controls.
#include "minigames/MiniGameFrame.h"
#include "minigames/lanebattle/LotaGameControl.h"
#include "minigames/lanebattle/LotaUnit.h"
#include "minigames/race/HeroCarControl.h"
#include "minigames/race/RaceGameControl.h"
#include "scene/GameScene.h"
#include "scene/NeededPart.h"

namespace {

void WireFrame(MiniGameFrame& frame, const ManagerParts& managers, const RecordingParts& recording,
               const HudParts& hud) {
    const std::string who = frame.gameObject().name + "'s game";
    frame.gameFileManager = Needed(recording.gameFiles, "the scene", "GameFileManager", who);
    frame.infoPanelManager = Needed(managers.info, "the scene", "InfoPanelManager", who);
    frame.joystickGameObject = Needed(hud.joystick, "HUDCanvas", "Joystick", who);
    frame.interactButtonGameObject = Needed(hud.interactButton, "HUDCanvas", "InteractButton", who);
    // The race's hero steers with the room's joystick, which is hidden until a game shows it.
    auto* race = dynamic_cast<RaceGameControl*>(&frame);
    if (race && race->heroCarControl && hud.joystick)
        race->heroCarControl->fixedJoystick = hud.joystick->GetComponent<engine::Joystick>();
    // So does the lane battle's hero; the joystick, hidden at set-up, is not found by type.
    auto* lota = dynamic_cast<LotaGameControl*>(&frame);
    if (lota && lota->hero && hud.joystick)
        lota->hero->fixedJoystick = hud.joystick->GetComponent<engine::Joystick>();
}

}  // namespace

void WireMiniGames(const SceneParts& parts) {
    for (engine::GameObject* window : parts.laptopScreen.windows.windows)
        if (MiniGameFrame* frame = window ? window->GetComponent<MiniGameFrame>() : nullptr)
            WireFrame(*frame, parts.managers, parts.recording, parts.hud);
}
