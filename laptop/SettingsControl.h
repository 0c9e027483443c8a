#pragma once
// The settings app's window: the sound volume (the master volume of every sound) and the look
// sensitivity (PlayerSettings::lookSensitivity), each a slider with a label that shows its value, and the
// cloud quality (PlayerSettings::cloudQuality), three buttons of which the chosen one is lit. Every change
// goes into the settings file.
#include <array>
#include <optional>

#include "laptop/SettingsFile.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class SettingsControl : public engine::ComponentOf<SettingsControl> {
public:
    // Scene values. The scene binds each slider's value to SetVolume and SetLookSensitivity.
    engine::Ref<engine::Slider> volumeSlider;  // 0..1
    engine::Ref<engine::Slider>
        sensitivitySlider;  // PlayerSettings::kMinLookSensitivity..kMaxLookSensitivity
    engine::Ref<engine::Text> volumeText;
    engine::Ref<engine::Text> sensitivityText;
    std::array<engine::Ref<engine::Image>, 3> cloudQualityButtons;  // off, low, high
    glm::vec4 chosenColour{1.0f}, otherColour{1.0f};

    void SetVolume(float volume);
    void SetLookSensitivity(float sensitivity);
    void SetCloudQuality(int quality);  // PlayerSettings::CloudQuality

    void OnEnable() override;  // the sliders show the values in force

private:
    void ShowValues();
    void Keep();
    std::optional<SavedSettings> kept_;
};
