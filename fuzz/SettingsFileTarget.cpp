// The settings file's bytes. What a read keeps lies within the settings' ranges, is written back and read
// again unchanged (floats by their bits), and is what is in force once applied.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/FuzzTargets.h"
#include "fuzz/GameStatics.h"
#include "laptop/SettingsFile.h"
#include "player/PlayerSettings.h"

namespace {

bool SameBits(const SavedSettings& a, const SavedSettings& b) {
    return std::bit_cast<uint32_t>(a.volume) == std::bit_cast<uint32_t>(b.volume) &&
           std::bit_cast<uint32_t>(a.lookSensitivity) == std::bit_cast<uint32_t>(b.lookSensitivity) &&
           a.cloudQuality == b.cloudQuality;
}

}  // namespace

void FuzzSettingsFile(std::string_view input) {
    fuzz::ResetGameStatics();
    std::string error;
    const std::optional<SavedSettings> settings = SettingsFile::Parse(input, &error);
    FuzzExpect(settings.has_value() != !error.empty(), "settings refused without a reason, or read with one");
    if (!settings) return;
    FuzzExpect(settings->volume >= 0.0f && settings->volume <= 1.0f, "a volume outside 0..1");
    FuzzExpect(settings->lookSensitivity >= PlayerSettings::kMinLookSensitivity &&
                   settings->lookSensitivity <= PlayerSettings::kMaxLookSensitivity,
               "a look sensitivity outside its range");
    FuzzExpect(settings->cloudQuality >= 0 && settings->cloudQuality <= 2, "a cloud quality outside 0..2");

    const std::optional<SavedSettings> again = SettingsFile::Parse(SettingsFile::ToJson(*settings));
    FuzzExpect(again && SameBits(*again, *settings), "the written settings read back otherwise");
    SettingsFile::Apply(*settings);
    FuzzExpect(SettingsFile::Current() == *settings, "the applied settings are not those in force");
}
