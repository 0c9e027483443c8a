#pragma once
// The twenty sound cues of the game, each rendered from scratch and finished (peak below full
// scale, faded ends). cueSounds() lists them in the order of the game's cue table.
#include <span>

#include "Dsp.h"

namespace soundsynth {

struct CueSound {
    const char* name;  // the cue's name; its file is <name>.wav
    Signal (*render)();
};

std::span<const CueSound> cueSounds();

// Interface and shop cues (CuesInterface.cpp).
Signal purchaseSound();
Signal clickSound();
Signal notEnoughMoneySound();
Signal popInfoSound();
Signal electricityLowSound();
Signal failSound();

// Mini-game cues (CuesMiniGames.cpp).
Signal shootSound();
Signal jumpSound();
Signal swordSplashSound();
Signal carVroomSound();
Signal carCrashSound();
Signal playerShotSound();

// Room and body cues (CuesRoom.cpp).
Signal openFridgeSound();
Signal walkSound();
Signal unpackSound();
Signal eatSound();
Signal drinkSound();
Signal hungrySound();
Signal cycleSound();
Signal sleepSound();

}  // namespace soundsynth
