#pragma once
// The settings file: the volume, the look sensitivity and the cloud quality, kept across starts in a file
// of their own in the persistent data folder (a restart, which deletes the save, keeps it). A JSON object
// {"volume", "lookSensitivity", "cloudQuality"}, written durably at every change.
#include <optional>
#include <string>
#include <string_view>

struct SavedSettings {
    float volume = 1.0f;           // 0..1
    float lookSensitivity = 1.0f;  // PlayerSettings::kMinLookSensitivity..kMaxLookSensitivity
    int cloudQuality = 2;          // PlayerSettings::CloudQuality: 0 off, 1 low, 2 high
    bool operator==(const SavedSettings&) const = default;
};

namespace SettingsFile {

inline constexpr std::string_view kFileName = "settings.json";
std::string Path();  // in the persistent data folder

// The settings in `bytes`: members missing keep their defaults, values out of range are brought into it;
// none (with the reason in `error`) when the text is not such an object. A function of the bytes alone.
std::optional<SavedSettings> Parse(std::string_view bytes, std::string* error = nullptr);
std::string ToJson(const SavedSettings& settings);

// The file's settings; the defaults with an info line when there is no file, with an error line when it
// is damaged (it is replaced at the next change).
SavedSettings Read();
// Replaces the file; false with an error line.
bool Write(const SavedSettings& settings);

// The settings in force (the sound output's volume, PlayerSettings), and putting settings in force.
SavedSettings Current();
void Apply(const SavedSettings& settings);

}  // namespace SettingsFile
