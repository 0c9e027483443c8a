// The taskbar along the desktop's bottom edge, left to right: the start button, the open apps, the record
// switch, and the clock over the battery.
#include "laptop/ApplicationsControl.h"
#include "laptop/PowerController.h"
#include "platform/ui/GridLayoutGroup.h"
#include "laptop/TaskbarClock.h"
#include "platform/ui/Slider.h"
#include "scene/Desktop.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr float kEdge = 16.0f;
constexpr int kMostOpenApps = 10;
// The row fills the canvas exactly: 16 + 120 + 20 up to the open apps, 1380 for them, 20 + 150 +
// 20 around the record switch, then 178 + 16 make 1920. Widening one of these, or allowing an
// eleventh open app, pushes the strip of open apps into the record switch.
constexpr float kStatusWidth = 178.0f;
constexpr float kRecordWidth = 150.0f;
constexpr glm::vec4 kBar{0.13f, 0.11f, 0.22f, 0.86f};
constexpr glm::vec4 kRecordFace{0.32f, 0.27f, 0.42f, 1.0f};
constexpr glm::vec4 kRecordRed{1.0f, 0.30f, 0.30f, 1.0f};
// Opaque, so that the record icon does not show through the indicator laid over it.
constexpr glm::vec4 kRecordingBack{0.16f, 0.10f, 0.16f, 1.0f};

// Overwrites the image type that MakePanel left and returns the image, through which BuildBattery
// reaches the new object's RectTransform.
engine::Image& SimpleImage(GameObject& parent, const std::string& name, const ui::Placement& at,
                           const std::string& sprite, glm::vec4 colour = palette::kWhite) {
    engine::Image& image = *ui::MakePanel(parent, name, at, colour, sprite).GetComponent<engine::Image>();
    image.type = engine::Image::Type::Simple;
    return image;
}

engine::Button& BuildStartButton(GameObject& taskbar) {
    GameObject& start = ui::MakePanel(taskbar, "StartButton", {{0, 0.5f}, {kEdge, 0}, {kTouch, kTouch}},
                                      palette::kAccent, "button");
    engine::Button& button = start.AddComponent<engine::Button>();
    SimpleImage(start, "Icon", {{0.5f, 0.5f}, {0, 0}, {88, 88}}, "icon_start");
    return button;
}

ApplicationsControl& BuildOpenApps(GameObject& taskbar) {
    // Ten slots have nine gaps between them: 10 * 120 + 9 * 20 = 1380. This only sizes the strip;
    // the number of icons is not limited here.
    const float width = kMostOpenApps * kTouch + (kMostOpenApps - 1) * kGap;
    GameObject& apps = ui::MakeRect(taskbar, "Apps", {{0, 0.5f}, {kEdge + kTouch + kGap, 0}, {width, kTouch}});
    auto& grid = apps.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {kTouch, kTouch};
    grid.spacing = {kGap, kGap};
    return apps.AddComponent<ApplicationsControl>();
}

// The record switch: its icon over its label; while recording, the red "● 录制中" covers the icon.
RecordSwitchParts BuildRecordSwitch(GameObject& taskbar) {
    // Measured leftwards from the bar's right edge, past the status block and a gap: -(16 + 178 +
    // 20) = -214.
    const float x = -(kEdge + kStatusWidth + kGap);
    GameObject& button = ui::MakePanel(taskbar, "RecordButton", {{1, 0.5f}, {x, 0}, {kRecordWidth, kTouch}},
                                       kRecordFace, "button");
    RecordSwitchParts parts;
    parts.button = &button.AddComponent<engine::Button>();
    SimpleImage(button, "Icon", {{0.5f, 1}, {0, -12}, {48, 48}}, "icon_record");
    parts.label = &ui::MakeLabel(button, "Text", "开始录制", {{0.5f, 0}, {0, 10}, {kRecordWidth - 8, 44}}, 30,
                                 palette::kWhite);
    // Made after the icon, so that it is drawn over it. From the button's top it spans 6 to 66,
    // which covers the icon's 12 to 60 and ends where the label's 66 to 110 begins.
    GameObject& status = ui::MakePanel(button, "RecordingStatus", {{0.5f, 1}, {0, -6}, {kRecordWidth - 12, 60}},
                                       kRecordingBack, "button");
    ui::MakeFillLabel(status, "Text", "● 录制中", 30, kRecordRed, 0);
    status.SetActive(false);
    parts.recordingStatus = &status;
    return parts;
}

// The battery as a status bar: its second child's first child is the fill, whose colour the battery sets.
// The battery's own component is on the bar, which is shown from the start: it drains and saves whether
// or not the player sits at the laptop.
void BuildBattery(GameObject& status) {
    GameObject& slider = ui::MakeRect(status, "PowerSlider", {{0, 0}, {0, 10}, {84, 40}});
    SimpleImage(slider, "Background", {}, "battery").GetComponent<engine::RectTransform>()->Stretch();
    // Apart from Background, anything made under the slider ahead of this would shift the child
    // positions by which the battery finds its fill.
    GameObject& area = ui::MakeRect(slider, "Fill Area", {});
    area.GetComponent<engine::RectTransform>()->Stretch(8, 8, 16, 8);
    engine::Image& fill = SimpleImage(area, "Fill", {}, "", palette::kCharged);
    fill.GetComponent<engine::RectTransform>()->Stretch();
    auto& bar = slider.AddComponent<engine::Slider>();
    bar.interactable = false;
    bar.fillRect = fill.GetComponent<engine::RectTransform>();
    // Set once fillRect is known, and to full, which matches the label's first text of 100%.
    bar.SetValue(1.0f);
    auto& battery = slider.AddComponent<PowerController>();
    battery.powerSlider = &bar;
    battery.powerPercentage = &ui::MakeLabel(status, "PowerPercentage", "100%", {{1, 0}, {0, 8}, {90, 44}}, 28,
                                             palette::kWhite, engine::TextAnchor::MiddleRight);
    battery.chargedColor = palette::kCharged;
    battery.lowColor = palette::kDanger;
}

void BuildStatus(GameObject& taskbar) {
    GameObject& status = ui::MakeRect(taskbar, "Status", {{1, 0.5f}, {-kEdge, 0}, {kStatusWidth, kTouch}});
    engine::Text& clock = ui::MakeLabel(status, "Clock", "", {{0.5f, 1}, {0, -4}, {kStatusWidth, 56}}, 40,
                                        palette::kWhite);
    status.AddComponent<TaskbarClock>().label = &clock;
    BuildBattery(status);
}

}  // namespace

TaskbarParts BuildTaskbar(GameObject& desktop) {
    GameObject& taskbar = ui::MakePanel(desktop, "Taskbar", {}, kBar, "taskbar");
    auto* rect = taskbar.GetComponent<engine::RectTransform>();
    // The empty placement is replaced here: the anchors span the desktop's bottom edge, so a
    // sizeDelta of 0 across means its full width, and the bar rises 140 from that edge. Its
    // 120-high children, centred, keep 10 free above and below.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {0, kTaskbarHeight};
    engine::Button& start = BuildStartButton(taskbar);
    ApplicationsControl& openApps = BuildOpenApps(taskbar);
    const RecordSwitchParts recordSwitch = BuildRecordSwitch(taskbar);
    BuildStatus(taskbar);
    return {&start, &openApps, recordSwitch};
}

}  // namespace desktop
