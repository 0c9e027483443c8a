// The app windows, children 1 to 10 of the screen canvas, each over the desktop above the taskbar:
// child 0 the content (empty until the app is built; a game's play field goes here), child 1 the title bar
// with the app's picture, its name, the minimise button and the close button.
#include "laptop/GamePanelSwitch.h"
#include "laptop/TopRightControl.h"
#include "scene/Desktop.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr float kTitleHeight = 120.0f;
constexpr float kCloseWidth = 150.0f;

void BuildTitleBar(GameObject& window, const AppEntry& app, const App* record) {
    GameObject& bar = ui::MakePanel(window, "TitleBar", {}, app.colour, "titlebar");
    bar.GetComponent<engine::RectTransform>()->StretchAcrossTop(kTitleHeight);
    ui::MakePanel(bar, "Icon", {{0, 0.5f}, {24, 0}, {84, 84}}, palette::kWhite, record ? record->appIcon : app.fallbackIcon)
        .GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    ui::MakeLabel(bar, "Title", record ? record->appName : app.fallbackName, {{0, 0.5f}, {130, 0}, {1200, 80}}, 48,
                  palette::kWhite, engine::TextAnchor::MiddleLeft);
    GameObject& close = ui::MakePanel(bar, "CloseButton", {{1, 1}, {0, 0}, {kCloseWidth, kTitleHeight}},
                                      palette::kDanger, "titlebar_close");
    auto& closeButton = close.AddComponent<engine::Button>();
    closeButton.AddListener(window, &GameObject::SetActive, false);
    auto& closeControl = close.AddComponent<TopRightControl>();
    closeControl.appPanelID = app.appID;
    closeButton.AddListener(closeControl, &TopRightControl::CloseWindow);
    ui::MakePanel(close, "Icon", {{0.5f, 0.5f}, {0, 0}, {56, 56}}, palette::kWhite, "icon_close")
        .GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    // Minimising hides the window and keeps it on the taskbar, so that the desktop's icons can be reached.
    GameObject& minimize = ui::MakePanel(bar, "MinimizeButton", {{1, 1}, {-(kCloseWidth + kGap), 0}, {kCloseWidth, kTitleHeight}},
                                         {1, 1, 1, 0.22f}, "button");
    minimize.AddComponent<engine::Button>().AddListener(window, &GameObject::SetActive, false);
    ui::MakePanel(minimize, "Icon", {{0.5f, 0.5f}, {0, 0}, {56, 56}}, palette::kWhite, "icon_minimize")
        .GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
}

void AddGameSwitch(GameObject& window, const AppEntry& app, GameObject& games) {
    if (app.gameNumber == kNoGame) return;
    auto& gameSwitch = window.AddComponent<GamePanelSwitch>();
    gameSwitch.GamePanelIndex = app.gameNumber;
    gameSwitch.gamesParent = &games;
}

}  // namespace

GameObject& BuildGames(engine::Scene& scene) {
    GameObject& games = scene.CreateObject("Games");
    std::vector<const AppEntry*> byNumber(GameCount());
    for (const AppEntry& app : AppTable())
        if (app.gameNumber != kNoGame) byNumber[app.gameNumber] = &app;
    for (const AppEntry* app : byNumber) scene.CreateObject(GameName(*app), &games.transform()).SetActive(false);
    return games;
}

GameObject& BuildAppWindow(GameObject& screen, const AppEntry& app, const std::vector<App>& records,
                           GameObject& games) {
    const App* record = FindRecord(records, app.appID);
    GameObject& window = ui::MakePanel(screen, WindowName(app), {}, palette::kPaper);
    window.GetComponent<engine::RectTransform>()->Stretch(40, kTaskbarHeight + 24, 40, 30);
    GameObject& content = ui::MakeRect(window, "Content", {});
    content.GetComponent<engine::RectTransform>()->Stretch(0, 0, 0, kTitleHeight);
    BuildTitleBar(window, app, record);
    window.SetActive(false);  // hidden before its controls are added, so that they set up when first shown
    if (app.buildContent) app.buildContent(window, content, app, records);
    AddGameSwitch(window, app, games);
    return window;
}

GameObject* FindWindow(const WindowParts& parts, std::string_view key) {
    const AppEntry* app = FindApp(key);
    return app && static_cast<size_t>(app->appID) < parts.windows.size() ? parts.windows[app->appID] : nullptr;
}

WindowParts BuildAppWindows(GameObject& screen, const std::vector<App>& records) {
    WindowParts parts;
    parts.games = &BuildGames(screen.scene());
    for (const AppEntry& app : AppTable())
        parts.windows.push_back(&BuildAppWindow(screen, app, records, *parts.games));
    return parts;
}

}  // namespace desktop
