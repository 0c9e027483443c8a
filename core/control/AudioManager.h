#pragma once
// The table of the game's twenty sound cues. Users start, start unless playing, or stop them directly.
#include <array>
#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

class AudioManager : public engine::ComponentOf<AudioManager> {
public:
    using Cue = engine::Ref<engine::AudioSource>;
    Cue purchaseAudio;
    Cue shootAudio;
    Cue jumpAudio;
    Cue swordSplashAudio;
    Cue carVroomAudio;
    Cue carCrashAudio;
    Cue clickAudio;
    Cue openFridgeAudio;
    Cue electrcityLowAudio;
    Cue walkAudio;
    Cue notEnoughMoneyAudio;
    Cue popInfoAudio;
    Cue playerShotAudio;
    Cue unpackAudio;
    Cue eatAudio;
    Cue drinkAudio;
    Cue hungryAudio;
    Cue cycleAudio;
    Cue failAudio;
    Cue sleepAudio;

    static constexpr int kCueCount = 20;
    struct CueEntry {
        std::string_view name;
        Cue AudioManager::*cue;
    };
    // The cues in table order, by name: for the scene that authors them and for the dump.
    static const std::array<CueEntry, kCueCount>& Cues();
};
