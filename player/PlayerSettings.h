#pragma once
// The player's settings, chosen in the laptop's settings app, for the whole run (a scene reload keeps
// them; they are not saved).
struct PlayerSettings {
    static constexpr float kMinLookSensitivity = 0.2f;
    static constexpr float kMaxLookSensitivity = 3.0f;
    // Factor on the look speed of swipes, 1 as authored.
    static inline float lookSensitivity = 1.0f;
};
