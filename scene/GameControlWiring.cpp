// Wires the managers to the panels and buttons they drive.
#include "core/control/GameManager.h"
#include "core/control/InfoPanelManager.h"
#include "platform/ui/Button.h"
#include "scene/GameScene.h"

namespace {

engine::GameObject& Child(engine::GameObject& root, std::string_view path) {
    return root.transform().Find(path)->gameObject();
}

void OnClick(engine::GameObject& root, std::string_view path, std::function<void()> action) {
    Child(root, path).GetComponent<engine::Button>()->AddListener(std::move(action));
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

    OnClick(hud, "QuitGamePanel/Box/CancelButton", [game] { game->CancelQuit(); });
    OnClick(hud, "QuitGamePanel/Box/QuitButton", [game] { game->QuitGame(); });
    OnClick(hud, "GameOverPanel/RestartButton", [game] { game->Restart(); });
    OnClick(hud, "GameOverPanel/QuitButton", [game] { game->QuitGame(); });
    OnClick(screen, "QuitLindowsPanel/Box/QuitButton", [game] { game->QuitGame(); });
}
