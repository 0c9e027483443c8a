/*
 * Links the settings window to the values in force. Each setter limits its input, puts it in
 * force, redraws the labels and buttons from there, and then has the file written if needed.
 * Showing the window goes the other way, from the values in force to the sliders.
 */
#include "laptop/SettingsControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "laptop/SettingsFile.h"
#include "platform/audio/AudioSource.h"
#include "player/PlayerSettings.h"

void SettingsControl::OnEnable() {
    if (volumeSlider) volumeSlider->SetValue(engine::AudioSource::output().masterVolume());
    if (sensitivitySlider) sensitivitySlider->SetValue(PlayerSettings::lookSensitivity);
    ShowValues();
}

void SettingsControl::SetVolume(float volume) {
    // NaN would pass through the clamp, as its comparisons are all false, and reach the sound
    // output.
    if (std::isnan(volume)) return;
    engine::AudioSource::output().SetMasterVolume(std::clamp(volume, 0.0f, 1.0f));
    ShowValues();
    Keep();
}

void SettingsControl::SetLookSensitivity(float sensitivity) {
    if (std::isnan(sensitivity)) return;
    PlayerSettings::lookSensitivity =
        std::clamp(sensitivity, PlayerSettings::kMinLookSensitivity, PlayerSettings::kMaxLookSensitivity);
    ShowValues();
    Keep();
}

void SettingsControl::SetCloudQuality(int quality) {
    // Clamped before the cast, so that 7 becomes 2 and -1 becomes 0.
    PlayerSettings::cloudQuality = static_cast<PlayerSettings::CloudQuality>(std::clamp(quality, 0, 2));
    ShowValues();
    Keep();
}

// A slider reports every step of a drag: the file is written only when what it holds changes.
void SettingsControl::Keep() {
    const SavedSettings now = SettingsFile::Current();
    // `kept_` is empty until a write succeeds, so the first call writes. A failed write leaves it
    // unchanged, and the next call with unwritten values tries again.
    if (kept_ && *kept_ == now) return;
    if (SettingsFile::Write(now)) kept_ = now;
}

void SettingsControl::ShowValues() {
    char text[32];
    if (volumeText) {
        // Rounded to the nearest percent: 0.256 shows as 26%, where a bare cast would give 25%.
        std::snprintf(text, sizeof text, "%d%%",
                      static_cast<int>(std::lround(engine::AudioSource::output().masterVolume() * 100.0f)));
        volumeText->text = text;
    }
    if (sensitivityText) {
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(PlayerSettings::lookSensitivity));
        sensitivityText->text = text;
    }
    for (size_t i = 0; i < cloudQualityButtons.size(); ++i)
        if (cloudQualityButtons[i])
            cloudQualityButtons[i]->color =
                static_cast<size_t>(PlayerSettings::cloudQuality) == i ? chosenColour : otherColour;
}
