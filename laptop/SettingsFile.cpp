/*
 * Reads, checks and writes the player's settings as JSON, and carries them between SavedSettings
 * and the live state in the sound output and PlayerSettings. Read passes the file's bytes through
 * Parse, so what reaches Apply from the file is already within range. In the other direction,
 * Current gathers the live values and Write stores them through ToJson. Reading and writing share
 * Path, and neither touches the live state.
 */
#include "laptop/SettingsFile.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "platform/storage/Storage.h"
#include "player/PlayerSettings.h"

namespace engine::json {

// These strings are the keys in the file. After renaming one, a file with the old key counts as
// lacking that member, which then takes its default.
template <>
struct Fields<SavedSettings> {
    static constexpr Field list[] = {
        FieldOf<&SavedSettings::volume>("volume"),
        FieldOf<&SavedSettings::lookSensitivity>("lookSensitivity"),
        FieldOf<&SavedSettings::cloudQuality>("cloudQuality"),
    };
};

}  // namespace engine::json

namespace SettingsFile {
namespace {

// NaN would pass straight through std::clamp, as comparisons with it are false, so non-finite
// values take the fallback instead. For volume, 1.7 becomes 1.0, while infinity becomes the
// default.
float Within(float value, float low, float high, float otherwise) {
    return std::isfinite(value) ? std::clamp(value, low, high) : otherwise;
}

}  // namespace

std::string Path() { return engine::Storage::Join(engine::Storage::PersistentDataPath(), kFileName); }

std::optional<SavedSettings> Parse(std::string_view bytes, std::string* error) {
    std::optional<SavedSettings> settings = engine::json::FromJson<SavedSettings>(bytes, error);
    if (!settings) return std::nullopt;
    const SavedSettings defaults;
    settings->volume = Within(settings->volume, 0.0f, 1.0f, defaults.volume);
    settings->lookSensitivity = Within(settings->lookSensitivity, PlayerSettings::kMinLookSensitivity,
                                       PlayerSettings::kMaxLookSensitivity, defaults.lookSensitivity);
    // An int needs no finite check. Clamping keeps the cast to CloudQuality in Apply within 0..2:
    // a stored 7 becomes 2.
    settings->cloudQuality = std::clamp(settings->cloudQuality, 0, 2);
    return settings;
}

std::string ToJson(const SavedSettings& settings) { return engine::json::ToJson(settings); }

SavedSettings Read() {
    const std::string path = Path();
    // Checked before reading, so that a first start logs an info line and not an error.
    if (!engine::Storage::Exists(path)) {
        engine::LogInfo("Settings: no " + path + " yet; the default settings");
        return {};
    }
    std::string error;
    std::optional<SavedSettings> settings;
    // A failed read and a failed parse both leave `settings` empty, so one error line below serves
    // both.
    if (std::optional<std::string> bytes = engine::Storage::ReadFile(path, &error))
        settings = Parse(*bytes, &error);
    if (settings) return *settings;
    engine::LogError("Settings: cannot read " + path + " (" + error +
                     "); the default settings, and the next change writes over the file");
    return {};
}

bool Write(const SavedSettings& settings) {
    const std::string path = Path();
    std::string error;
    // The folder has to exist before the file is written. If creating it fails, && skips the
    // write.
    const bool written = engine::Storage::CreateFolders(engine::Storage::ParentFolder(path), &error) &&
                         engine::Storage::WriteFileDurably(path, ToJson(settings), &error);
    if (!written) engine::LogError("Settings: cannot write " + path + " (" + error + ")");
    return written;
}

SavedSettings Current() {
    return {engine::AudioSource::output().masterVolume(), PlayerSettings::lookSensitivity,
            static_cast<int>(PlayerSettings::cloudQuality)};
}

// Nothing is clamped here: the caller supplies values in range, as Parse does.
void Apply(const SavedSettings& settings) {
    engine::AudioSource::output().SetMasterVolume(settings.volume);
    PlayerSettings::lookSensitivity = settings.lookSensitivity;
    PlayerSettings::cloudQuality = static_cast<PlayerSettings::CloudQuality>(settings.cloudQuality);
}

}  // namespace SettingsFile
