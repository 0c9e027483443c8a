#pragma once
// The fridge's door, on the door object (tag "Fridge"), which turns about its own local z axis (the
// hinge). Two states, read back from the door's rotation: closed at 0 and open at kOpenDegrees.
#include "platform/scene/Component.h"

class AudioManager;

class FridgeControl : public engine::ComponentOf<FridgeControl> {
public:
    static constexpr float kOpenDegrees = -120.0f;  // about local z
    static constexpr float kOpenAbove = 10.0f;      // degrees, the turn taken into 0..360

    AudioManager* audioManager = nullptr;  // found at set-up

    // Plays the fridge cue and swings the door: open (more than kOpenAbove) closes it, otherwise it opens.
    // The colliders of the door and its parts follow it.
    void OpenOrClose();

    void Awake() override;
};
