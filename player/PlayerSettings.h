#pragma once
// The player's settings, chosen in the laptop's settings app, for the whole run (a scene reload keeps
// them). The settings file (laptop/SettingsFile.h) keeps them across starts.
struct PlayerSettings {
    static constexpr float kMinLookSensitivity = 0.2f;
    static constexpr float kMaxLookSensitivity = 3.0f;
    // Factor on the look speed of swipes, 1 as authored.
    static inline float lookSensitivity = 1.0f;

    // The clouds: off, low (drawn at half resolution) or high (full resolution).
    enum class CloudQuality { Off = 0, Low = 1, High = 2 };
    static inline CloudQuality cloudQuality = CloudQuality::High;
};
