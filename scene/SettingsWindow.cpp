// The settings app's window content: the volume and the look sensitivity, each a row of its name, a
// slider as tall as a touch target and the value; the cloud quality, a row of three buttons; a hint.
#include "laptop/SettingsControl.h"
#include "platform/ui/Slider.h"
#include "player/PlayerSettings.h"
#include "scene/Desktop.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

// One setting: its name, a slider as tall as a touch target, and the value.
engine::Slider& BuildSettingRow(GameObject& content, const std::string& name, const std::string& label,
                                float y, glm::vec4 colour, engine::Text*& valueText) {
    // Across the row's 1500 units the label takes 0 to 320, the slider 340 to 1300 and the value
    // the last 170, so a wider slider would soon run into the value.
    GameObject& row = ui::MakeRect(content, name, {{0.5f, 1}, {0, y}, {1500, kTouch}});
    ui::MakeLabel(row, "Label", label, {{0, 0.5f}, {0, 0}, {320, 80}}, 44, palette::kInk,
                  engine::TextAnchor::MiddleLeft);
    // Fully transparent: it gives the slider its kTouch height, while the visible track inside is
    // thinner.
    GameObject& slider = ui::MakePanel(row, "Slider", {{0, 0.5f}, {340, 0}, {960, kTouch}}, {1, 1, 1, 0}, "");
    GameObject& track = ui::MakePanel(slider, "Background", {}, {0.86f, 0.83f, 0.80f, 1}, "panel");
    track.GetComponent<engine::RectTransform>()->Stretch(0, 42, 0, 42);
    // Takes the same insets as the track, 42 off the top and bottom, so that the fill lies exactly
    // over it.
    GameObject& area = ui::MakeRect(slider, "Fill Area", {});
    area.GetComponent<engine::RectTransform>()->Stretch(0, 42, 0, 42);
    GameObject& fill = ui::MakePanel(area, "Fill", {}, colour, "panel");
    fill.GetComponent<engine::RectTransform>()->Stretch();
    // The knob hangs on the fill's right edge, so it follows the value as the slider resizes the
    // fill; the slider itself is given only fillRect.
    GameObject& knob =
        ui::MakePanel(fill, "Knob", {{1, 0.5f}, {0, 0}, {84, 84}}, palette::kWhite, "joystick_handle");
    // Centres the knob on that edge, half of its 84 units to either side.
    knob.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};
    knob.GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    auto& bar = slider.AddComponent<engine::Slider>();
    bar.fillRect = fill.GetComponent<engine::RectTransform>();
    // Handed back through the reference parameter, since the return value is already the slider.
    valueText = &ui::MakeLabel(row, "Value", "", {{1, 0.5f}, {0, 0}, {170, 80}}, 44, palette::kInk,
                               engine::TextAnchor::MiddleRight);
    return bar;
}

// The cloud quality: its name and a button for each quality, touch-sized and apart.
void BuildCloudQualityRow(GameObject& content, SettingsControl& control, float y, glm::vec4 colour) {
    GameObject& row = ui::MakeRect(content, "CloudQuality", {{0.5f, 1}, {0, y}, {1500, kTouch}});
    ui::MakeLabel(row, "Label", "云朵", {{0, 0.5f}, {0, 0}, {320, 80}}, 44, palette::kInk,
                  engine::TextAnchor::MiddleLeft);
    constexpr float kWidth = 220, kGap = 40;
    const char* captions[] = {"关", "低", "高"};
    const char* names[] = {"Off", "Low", "High"};
    // The index i ties together caption, object name, the argument to SetCloudQuality and the slot
    // in cloudQualityButtons; reordering one list means reordering all. Buttons start at x 340,
    // 600 and 860, the first in line with the sliders above.
    for (int i = 0; i < 3; ++i) {
        engine::Button& button =
            ui::MakeButton(row, names[i], captions[i],
                           {{0, 0.5f}, {340 + i * (kWidth + kGap), 0}, {kWidth, kTouch}}, colour);
        button.AddListener(control, &SettingsControl::SetCloudQuality, i);
        control.cloudQualityButtons[i] = button.gameObject().GetComponent<engine::Image>();
    }
    // All three buttons are built in the chosen colour; the control gets both colours to tell the
    // picked one from the rest.
    control.chosenColour = colour;
    control.otherColour = {0.66f, 0.62f, 0.60f, 1};
}

}  // namespace

void BuildSettingsContent(GameObject& window, GameObject& content, const AppEntry& app,
                          const std::vector<App>&) {
    auto& control = window.AddComponent<SettingsControl>();
    engine::Text* value = nullptr;
    engine::Slider& volume = BuildSettingRow(content, "Volume", "音量", -90, app.colour, value);
    volume.onValueChanged.AddListener(control, &SettingsControl::SetVolume);
    control.volumeSlider = &volume;
    // Must be stored before the next BuildSettingRow call, which overwrites `value` with the
    // sensitivity's label.
    control.volumeText = value;
    engine::Slider& sensitivity =
        BuildSettingRow(content, "LookSensitivity", "视角灵敏度", -250, app.colour, value);
    // The limits come from PlayerSettings, so the slider's ends follow any change made there.
    sensitivity.minValue = PlayerSettings::kMinLookSensitivity;
    sensitivity.maxValue = PlayerSettings::kMaxLookSensitivity;
    sensitivity.onValueChanged.AddListener(control, &SettingsControl::SetLookSensitivity);
    control.sensitivitySlider = &sensitivity;
    control.sensitivityText = value;
    // Row tops step down by 160 (-90, -250, -410), with the hint at -570; a new row means moving
    // what is below it.
    BuildCloudQualityRow(content, control, -410, app.colour);
    ui::MakeLabel(
        content, "Hint", "拖动滑块即可调节。灵敏度越高，滑动屏幕时视角转得越快。云朵画质越低，画面越流畅。",
        {{0.5f, 1}, {0, -570}, {1500, 120}}, 36, {0.45f, 0.40f, 0.46f, 1}, engine::TextAnchor::UpperLeft);
}

}  // namespace desktop
