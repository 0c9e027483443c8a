// Wires the managers to the panels and buttons they drive.
#include "core/control/GameManager.h"
#include "core/control/InfoPanelManager.h"
#include "platform/ui/Button.h"
#include "scene/GameScene.h"
#include "scene/NeededPart.h"

namespace {

// Binds one button to a GameManager method without arguments. The place and name serve only the
// error line for a missing button, which then stays without this listener while the other buttons
// are still bound.
void OnClick(engine::Button* button, std::string_view place, std::string_view name, GameManager& game,
             void (GameManager::*operation)()) {
    if (Needed(button, place, name, "its click")) button->AddListener(game, operation);
}

// There are two sets of panel and text, one on the laptop's screen and one on the HUD. Each part
// is checked by itself, so a missing one leaves just its own field null.
void WireInfoPanels(InfoPanelManager& info, const HudParts& hud, const LaptopScreenParts& screen) {
    constexpr std::string_view who = "the message panels";
    info.infoPanel = Needed(screen.infoPanel, "ScreenCanvas", "InfoPanel", who);
    info.infoText = Needed(screen.infoText, "ScreenCanvas", "InfoPanel/Text", who);
    info.ingameInfoPanel = Needed(hud.ingameInfoPanel, "HUDCanvas", "IngameInfoPanel", who);
    info.ingameInfoText = Needed(hud.ingameInfoText, "HUDCanvas", "IngameInfoPanel/Text", who);
}

// `game` must not be null: it is used at once and passed on by reference. WireGameControl checks
// it first.
void WireGameManager(GameManager* game, const HudParts& hud, const LaptopScreenParts& screen) {
    constexpr std::string_view who = "game control";
    game->joystick = Needed(hud.joystick, "HUDCanvas", "Joystick", who);
    game->interactButton = Needed(hud.interactButton, "HUDCanvas", "InteractButton", who);
    game->quitGamePanel = Needed(hud.quitGamePanel, "HUDCanvas", "QuitGamePanel", who);
    game->quitLindowsPanel = Needed(screen.quitPanel, "ScreenCanvas", "QuitLindowsPanel", who);
    game->gameOverPanel = Needed(hud.gameOverPanel, "HUDCanvas", "GameOverPanel", who);

    OnClick(hud.cancelQuitButton, "HUDCanvas", "QuitGamePanel/Box/CancelButton", *game, &GameManager::CancelQuit);
    OnClick(hud.quitButton, "HUDCanvas", "QuitGamePanel/Box/QuitButton", *game, &GameManager::QuitGame);
    OnClick(hud.restartButton, "HUDCanvas", "GameOverPanel/RestartButton", *game, &GameManager::Restart);
    OnClick(hud.gameOverQuitButton, "HUDCanvas", "GameOverPanel/QuitButton", *game, &GameManager::QuitGame);
    // The laptop's quit button ends in the same QuitGame as the two on the HUD.
    OnClick(screen.quitButton, "ScreenCanvas", "QuitLindowsPanel/Box/QuitButton", *game, &GameManager::QuitGame);
}

}  // namespace

// The two managers are wired independently, so a missing message manager does not keep the game
// manager from getting its panels and buttons.
void WireGameControl(const ManagerParts& managers, const HudParts& hud, const LaptopScreenParts& screen) {
    if (InfoPanelManager* info = Needed(managers.info, "the scene", "InfoPanelManager", "the message panels"))
        WireInfoPanels(*info, hud, screen);
    if (GameManager* game = Needed(managers.game, "the scene", "GameManager", "game control"))
        WireGameManager(game, hud, screen);
}
