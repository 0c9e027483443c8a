/*
 * Builds the game's managers first, then the HUD and the laptop screen, and last wires the message
 * panels into the managers. The order matters: FindObjectOfType can find the managers only after
 * BuildManagers has made them, and the child indexes on the laptop's canvas follow from the order
 * in which its parts are created.
 */
#include "tests/support/SmallScene.h"

#include "core/control/GameManager.h"
#include "core/control/InfoPanelManager.h"
#include "core/save/DataPersistenceManager.h"
#include "laptop/ApplicationsControl.h"
#include "laptop/Apps.h"
#include "laptop/IconDisplay.h"
#include "platform/scene/ExecutionOrder.h"
#include "scene/GameScene.h"
#include "scene/UiFactory.h"

namespace {

using engine::GameObject;

constexpr int kWindows = 10;

// Returns the label, not the panel: callers reach the panel as the label's parent, so the label
// must stay its direct child.
engine::Text& PanelWithLabel(GameObject& canvas, const std::string& name) {
    GameObject& panel = ui::MakePanel(canvas, name, {{0.5f, 0.5f}, {0, 0}, {900, 380}}, palette::kPaper);
    engine::Text& label =
        ui::MakeLabel(panel, "Text", "", {{0.5f, 1}, {0, -40}, {820, 190}}, 44, palette::kInk);
    panel.SetActive(false);
    return label;
}

// The taskbar icon template sits, shown itself, in a hidden holder: its copies come out shown.
void BuildTaskbar(GameObject& desktop) {
    GameObject& taskbar = ui::MakeRect(desktop, "Taskbar", {{0.5f, 0}, {0, 0}, {1920, 120}});
    GameObject& apps = ui::MakeRect(taskbar, "Apps", {{0, 0.5f}, {0, 0}, {1200, 120}});
    GameObject& templates = ui::MakeRect(taskbar, "Templates", {});
    templates.SetActive(false);
    GameObject& prefab =
        ui::MakePanel(templates, "TaskbarIcon", {{0, 1}, {0, 0}, {120, 120}}, palette::kWhite);
    prefab.AddComponent<engine::Button>();
    prefab.AddComponent<IconDisplay>();
    apps.AddComponent<ApplicationsControl>().appPrefab = &prefab;
}

// The desktop must be made before the windows to be child 0; the windows then follow, and counting
// from 1 makes Window3 child 3.
void BuildScreen(engine::Scene& scene, SmallScene& parts) {
    parts.screen = &ui::MakeCanvas(scene, "ScreenCanvas", engine::Canvas::Mode::World, 0);
    GameObject& desktop = ui::MakeRect(*parts.screen, "Desktop", {});
    desktop.GetComponent<engine::RectTransform>()->Stretch();
    ui::MakePanel(desktop, "Wallpaper", {}, palette::kWhite).GetComponent<engine::RectTransform>()->Stretch();
    BuildTaskbar(desktop);
    parts.desktopIcons = &ui::MakeRect(desktop, "Icons", {{0, 1}, {0, 0}, {1920, 900}});
    for (int i = 1; i <= kWindows; ++i)
        ui::MakePanel(*parts.screen, "Window" + std::to_string(i), {}, palette::kPaper).SetActive(false);
}

}  // namespace

SmallScene BuildSmallScene(engine::Scene& scene) {
    // Set before BuildManagers creates the manager, so that the order is in place when it joins
    // the scene.
    engine::ExecutionOrder::Set<DataPersistenceManager>(100);  // the game scene's order
    BuildManagers(scene, {std::string("test.save"), false});
    scene.CreateObject("Apps").AddComponent<Apps>();

    SmallScene parts;
    parts.hud = &ui::MakeCanvas(scene, "HUDCanvas", engine::Canvas::Mode::Screen, 0);
    BuildScreen(scene, parts);
    auto* info = scene.FindObjectOfType<InfoPanelManager>();
    info->infoText = &PanelWithLabel(*parts.screen, "InfoPanel");
    // The text is assigned first, since the panel is then found through it.
    info->infoPanel = &info->infoText->transform().parent()->gameObject();
    info->ingameInfoText = &PanelWithLabel(*parts.hud, "IngameInfoPanel");
    info->ingameInfoPanel = &info->ingameInfoText->transform().parent()->gameObject();
    scene.FindObjectOfType<GameManager>()->gameOverPanel =
        &PanelWithLabel(*parts.hud, "GameOverPanel").transform().parent()->gameObject();
    return parts;
}
