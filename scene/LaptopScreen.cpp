// The laptop's own canvas, drawn into the laptop screen. Its children, in this order: the desktop, the
// app windows (one per app of the table), the desktop message panel and the desktop's quit panel (these
// two over every window).
#include "scene/Desktop.h"
#include "scene/GameScene.h"
#include "scene/NeededPart.h"
#include "scene/UiFactory.h"

namespace {

void BuildInfoPanel(engine::GameObject& screen, LaptopScreenParts& parts) {
    engine::GameObject& panel = ui::MakePanel(screen, "InfoPanel", {{0.5f, 0.5f}, {0, 60}, {900, 380}}, palette::kPaper);
    parts.infoPanel = &panel;
    parts.infoText = &ui::MakeLabel(panel, "Text", "", {{0.5f, 1}, {0, -40}, {820, 190}}, 44, palette::kInk);
    ui::MakeButton(panel, "CloseButton", "确定", {{0.5f, 0}, {0, 36}, {260, 120}}, palette::kCalm)
        .AddListener(panel, &engine::GameObject::SetActive, false);
    panel.SetActive(false);
}

void BuildQuitPanel(engine::GameObject& screen, LaptopScreenParts& parts) {
    engine::GameObject& panel = ui::MakeBackdrop(screen, "QuitLindowsPanel", palette::kDim);
    engine::GameObject& box = ui::MakePanel(panel, "Box", {{0.5f, 0.5f}, {0, 0}, {820, 400}}, palette::kPaper);
    ui::MakeLabel(box, "Text", "要关机退出游戏吗？", {{0.5f, 1}, {0, -50}, {740, 140}}, 48, palette::kInk);
    ui::MakeButton(box, "CancelButton", "取消", {{0.5f, 0}, {-190, 40}, {320, 128}}, palette::kCalm)
        .AddListener(panel, &engine::GameObject::SetActive, false);
    parts.quitButton = &ui::MakeButton(box, "QuitButton", "关机退出", {{0.5f, 0}, {190, 40}, {320, 128}}, palette::kDanger);
    panel.SetActive(false);
    parts.quitPanel = &panel;
}

// The start button offers to shut the laptop down, as the back key does while seated.
void WireStartButton(const LaptopScreenParts& parts) {
    engine::GameObject* quit = parts.quitPanel;
    if (!Needed(quit, "ScreenCanvas", "QuitLindowsPanel", "the start button")) return;
    if (engine::Button* start = Needed(parts.desktop.taskbar.startButton, "the taskbar", "StartButton", "shutting down"))
        start->AddListener(*quit, &engine::GameObject::SetActive, true);
}

}  // namespace

LaptopScreenParts BuildLaptopScreen(engine::Scene& scene) {
    const std::vector<App> records = desktop::AddAppRecords(scene);

    LaptopScreenParts parts;
    engine::GameObject& screen = ui::MakeCanvas(scene, "ScreenCanvas", engine::Canvas::Mode::World, 0);
    screen.GetComponent<engine::Canvas>()->worldPixelSize = {1920, 1080};
    parts.canvas = &screen;
    parts.desktop = desktop::BuildDesktop(screen, records);
    parts.windows = desktop::BuildAppWindows(screen, records);
    BuildInfoPanel(screen, parts);
    BuildQuitPanel(screen, parts);
    WireStartButton(parts);
    return parts;
}
