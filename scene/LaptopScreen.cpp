// The laptop's own canvas, drawn into the laptop screen. Its children, in this order: the desktop, the ten
// app windows, the desktop message panel and the desktop's quit panel (these two over every window).
#include "laptop/Apps.h"
#include "scene/Desktop.h"
#include "scene/GameScene.h"
#include "scene/UiFactory.h"

namespace {

void BuildInfoPanel(engine::GameObject& screen) {
    engine::GameObject& panel = ui::MakePanel(screen, "InfoPanel", {{0.5f, 0.5f}, {0, 60}, {900, 380}}, palette::kPaper);
    ui::MakeLabel(panel, "Text", "", {{0.5f, 1}, {0, -40}, {820, 190}}, 44, palette::kInk);
    ui::MakeButton(panel, "CloseButton", "确定", {{0.5f, 0}, {0, 36}, {260, 120}}, palette::kCalm)
        .AddListener(panel, &engine::GameObject::SetActive, false);
    panel.SetActive(false);
}

void BuildQuitPanel(engine::GameObject& screen) {
    engine::GameObject& panel = ui::MakeBackdrop(screen, "QuitLindowsPanel", palette::kDim);
    engine::GameObject& box = ui::MakePanel(panel, "Box", {{0.5f, 0.5f}, {0, 0}, {820, 400}}, palette::kPaper);
    ui::MakeLabel(box, "Text", "要关机退出游戏吗？", {{0.5f, 1}, {0, -50}, {740, 140}}, 48, palette::kInk);
    ui::MakeButton(box, "CancelButton", "取消", {{0.5f, 0}, {-190, 40}, {320, 128}}, palette::kCalm)
        .AddListener(panel, &engine::GameObject::SetActive, false);
    ui::MakeButton(box, "QuitButton", "关机退出", {{0.5f, 0}, {190, 40}, {320, 128}}, palette::kDanger);
    panel.SetActive(false);
}

// The start button offers to shut the laptop down, as the back key does while seated.
void WireStartButton(engine::GameObject& screen) {
    engine::GameObject& quit = screen.transform().Find("QuitLindowsPanel")->gameObject();
    screen.transform().Find("Desktop/Taskbar/StartButton")->gameObject().GetComponent<engine::Button>()->AddListener(
        quit, &engine::GameObject::SetActive, true);
}

}  // namespace

void BuildLaptopScreen(engine::Scene& scene, SceneParts& parts) {
    scene.CreateObject("Apps").AddComponent<Apps>();
    // The records the built-in icons and the window titles show; Apps loads its own at set-up.
    const std::vector<App> records = Apps::ReadRecords(Apps::kResourcePath, false);

    engine::GameObject& screen = ui::MakeCanvas(scene, "ScreenCanvas", engine::Canvas::Mode::World, 0);
    screen.GetComponent<engine::Canvas>()->worldPixelSize = {1920, 1080};
    desktop::BuildDesktop(screen, records);
    desktop::BuildAppWindows(screen, records);
    BuildInfoPanel(screen);
    BuildQuitPanel(screen);
    WireStartButton(screen);
    parts.screenCanvas = &screen;
}
