// The ten app windows, children 1 to 10 of the screen canvas, each over the desktop above the taskbar:
// child 0 the content (empty until the app is built; a game's play field goes here), child 1 the title bar
// with the app's picture, its name, the minimise button and the close button.
#include "laptop/GamePanelSwitch.h"
#include "player/PlayerSettings.h"
#include "laptop/SettingsControl.h"
#include "laptop/TopRightControl.h"
#include "platform/ui/Slider.h"
#include "scene/Desktop.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr float kTitleHeight = 120.0f;
constexpr float kCloseWidth = 150.0f;

void BuildTitleBar(GameObject& window, const AppLook& look, const App* record) {
    GameObject& bar = ui::MakePanel(window, "TitleBar", {}, look.colour, "titlebar");
    auto* rect = bar.GetComponent<engine::RectTransform>();
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, kTitleHeight};
    ui::MakePanel(bar, "Icon", {{0, 0.5f}, {24, 0}, {84, 84}}, palette::kWhite, record ? record->appIcon : look.fallbackIcon)
        .GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    ui::MakeLabel(bar, "Title", record ? record->appName : look.fallbackName, {{0, 0.5f}, {130, 0}, {1200, 80}}, 48,
                  palette::kWhite, engine::TextAnchor::MiddleLeft);
    GameObject& close = ui::MakePanel(bar, "CloseButton", {{1, 1}, {0, 0}, {kCloseWidth, kTitleHeight}},
                                      palette::kDanger, "titlebar_close");
    auto& closeButton = close.AddComponent<engine::Button>();
    closeButton.AddListener(window, &GameObject::SetActive, false);
    auto& closeControl = close.AddComponent<TopRightControl>();
    closeControl.appPanelID = look.appID;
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

GameObject& BuildWindow(GameObject& screen, const AppLook& look, const App* record) {
    GameObject& window = ui::MakePanel(screen, std::string(look.key) + "Window", {}, palette::kPaper);
    window.GetComponent<engine::RectTransform>()->Stretch(40, kTaskbarHeight + 24, 40, 30);
    GameObject& content = ui::MakeRect(window, "Content", {});
    content.GetComponent<engine::RectTransform>()->Stretch(0, 0, 0, kTitleHeight);
    BuildTitleBar(window, look, record);
    window.SetActive(false);
    return window;
}

// One setting: its name, a slider as tall as a touch target, and the value.
engine::Slider& BuildSettingRow(GameObject& content, const std::string& name, const std::string& label, float y,
                                glm::vec4 colour, engine::Text*& valueText) {
    GameObject& row = ui::MakeRect(content, name, {{0.5f, 1}, {0, y}, {1500, kTouch}});
    ui::MakeLabel(row, "Label", label, {{0, 0.5f}, {0, 0}, {320, 80}}, 44, palette::kInk, engine::TextAnchor::MiddleLeft);
    GameObject& slider = ui::MakePanel(row, "Slider", {{0, 0.5f}, {340, 0}, {960, kTouch}}, {1, 1, 1, 0}, "");
    GameObject& track = ui::MakePanel(slider, "Background", {}, {0.86f, 0.83f, 0.80f, 1}, "panel");
    track.GetComponent<engine::RectTransform>()->Stretch(0, 42, 0, 42);
    GameObject& area = ui::MakeRect(slider, "Fill Area", {});
    area.GetComponent<engine::RectTransform>()->Stretch(0, 42, 0, 42);
    GameObject& fill = ui::MakePanel(area, "Fill", {}, colour, "panel");
    fill.GetComponent<engine::RectTransform>()->Stretch();
    GameObject& knob = ui::MakePanel(fill, "Knob", {{1, 0.5f}, {0, 0}, {84, 84}}, palette::kWhite, "joystick_handle");
    knob.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};
    knob.GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    auto& bar = slider.AddComponent<engine::Slider>();
    bar.fillRect = fill.GetComponent<engine::RectTransform>();
    valueText = &ui::MakeLabel(row, "Value", "", {{1, 0.5f}, {0, 0}, {170, 80}}, 44, palette::kInk,
                               engine::TextAnchor::MiddleRight);
    return bar;
}

void BuildSettingsContent(GameObject& window, const AppLook& look) {
    GameObject& content = window.transform().Find("Content")->gameObject();
    auto& control = window.AddComponent<SettingsControl>();
    engine::Text* value = nullptr;
    engine::Slider& volume = BuildSettingRow(content, "Volume", "音量", -90, look.colour, value);
    volume.onValueChanged.AddListener(control, &SettingsControl::SetVolume);
    control.volumeSlider = &volume;
    control.volumeText = value;
    engine::Slider& sensitivity = BuildSettingRow(content, "LookSensitivity", "视角灵敏度", -250, look.colour, value);
    sensitivity.minValue = PlayerSettings::kMinLookSensitivity;
    sensitivity.maxValue = PlayerSettings::kMaxLookSensitivity;
    sensitivity.onValueChanged.AddListener(control, &SettingsControl::SetLookSensitivity);
    control.sensitivitySlider = &sensitivity;
    control.sensitivityText = value;
    ui::MakeLabel(content, "Hint", "拖动滑块即可调节。灵敏度越高，滑动屏幕时视角转得越快。", {{0.5f, 1}, {0, -420}, {1500, 120}},
                  36, {0.45f, 0.40f, 0.46f, 1}, engine::TextAnchor::UpperLeft);
}

}  // namespace

void BuildAppWindows(GameObject& screen, const std::vector<App>& records) {
    std::array<GameObject*, 10> windows{};
    for (const AppLook& look : kLooks) windows[look.appID] = &BuildWindow(screen, look, FindRecord(records, look.appID));
    BuildSettingsContent(*windows[5], kLooks[5]);

    GameObject& games = screen.scene().CreateObject("Games");
    const char* gameNames[] = {"LotaGame", "LairoGame", "CLGOGame", "RaceGame", "FinalLantacyGame"};
    for (const char* name : gameNames) screen.scene().CreateObject(name, &games.transform()).SetActive(false);
    for (const GameWindow& game : kGameWindows) {
        auto& gameSwitch = windows[game.appID]->AddComponent<GamePanelSwitch>();
        gameSwitch.GamePanelIndex = game.gameNumber;
        gameSwitch.gamesParent = &games;
    }
}

}  // namespace desktop
