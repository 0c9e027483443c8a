// Wires the managers to the panels and buttons they drive.
#include "core/control/GameManager.h"
#include "core/control/InfoPanelManager.h"
#include "platform/ui/Button.h"
#include "scene/GameScene.h"

namespace {

engine::GameObject& Child(engine::GameObject& root, std::string_view path) {
    return root.transform().Find(path)->gameObject();
}

engine::Button& ButtonAt(engine::GameObject& root, std::string_view path) {
    return *Child(root, path).GetComponent<engine::Button>();
}

}  // namespace

void WireGameControl(engine::Scene& scene, const SceneParts& parts) {
    engine::GameObject& hud = *parts.hudCanvas;
    engine::GameObject& screen = *parts.screenCanvas;

    auto* info = scene.FindIncludingInactive("InfoPanelManager")->GetComponent<InfoPanelManager>();
    info->infoPanel = &Child(screen, "InfoPanel");
    info->infoText = Child(screen, "InfoPanel/Text").GetComponent<engine::Text>();
    info->ingameInfoPanel = &Child(hud, "IngameInfoPanel");
    info->ingameInfoText = Child(hud, "IngameInfoPanel/Text").GetComponent<engine::Text>();

    auto* game = scene.FindIncludingInactive("GameManager")->GetComponent<GameManager>();
    game->joystick = &Child(hud, "Joystick");
    game->interactButton = &Child(hud, "InteractButton");
    game->quitGamePanel = &Child(hud, "QuitGamePanel");
    game->quitLindowsPanel = &Child(screen, "QuitLindowsPanel");
    game->gameOverPanel = &Child(hud, "GameOverPanel");

    ButtonAt(hud, "QuitGamePanel/Box/CancelButton").AddListener(*game, &GameManager::CancelQuit);
    ButtonAt(hud, "QuitGamePanel/Box/QuitButton").AddListener(*game, &GameManager::QuitGame);
    ButtonAt(hud, "GameOverPanel/RestartButton").AddListener(*game, &GameManager::Restart);
    ButtonAt(hud, "GameOverPanel/QuitButton").AddListener(*game, &GameManager::QuitGame);
    ButtonAt(screen, "QuitLindowsPanel/Box/QuitButton").AddListener(*game, &GameManager::QuitGame);
}
