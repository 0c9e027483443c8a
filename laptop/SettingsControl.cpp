/*
 * Passes slider values on to the master volume and the look sensitivity, which live outside this
 * window. OnEnable brings the sliders back to the stored values, and ShowValues writes the labels
 * from those same values, so they show what is in force after clamping.
 */
#include "laptop/SettingsControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "player/PlayerSettings.h"
#include "platform/audio/AudioSource.h"

void SettingsControl::OnEnable() {
    if (volumeSlider) volumeSlider->SetValue(engine::AudioSource::output().masterVolume());
    if (sensitivitySlider) sensitivitySlider->SetValue(PlayerSettings::lookSensitivity);
    ShowValues();
}

void SettingsControl::SetVolume(float volume) {
    // NaN compares false with both bounds and would pass through std::clamp unchanged, so it is
    // refused first.
    if (std::isnan(volume)) return;
    engine::AudioSource::output().SetMasterVolume(std::clamp(volume, 0.0f, 1.0f));
    ShowValues();
}

void SettingsControl::SetLookSensitivity(float sensitivity) {
    if (std::isnan(sensitivity)) return;
    PlayerSettings::lookSensitivity = std::clamp(sensitivity, PlayerSettings::kMinLookSensitivity, PlayerSettings::kMaxLookSensitivity);
    ShowValues();
}

void SettingsControl::ShowValues() {
    char text[32];
    if (volumeText) {
        // Rounding makes a volume of 0.256 read 26%, where a plain cast would give 25%.
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(std::lround(engine::AudioSource::output().masterVolume() * 100.0f)));
        volumeText->text = text;
    }
    if (sensitivityText) {
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(PlayerSettings::lookSensitivity));
        sensitivityText->text = text;
    }
}
