/*
 * Pairs each cue's name with the member that holds it, so that code can walk the cues or look one
 * up by text without naming the members itself.
 */
#include "core/control/AudioManager.h"

const std::array<AudioManager::CueEntry, AudioManager::kCueCount>& AudioManager::Cues() {
    // Built on the first call and shared by all instances, since it holds pointers to members, not
    // sources: read one as manager.*entry.cue. An entry beyond kCueCount fails to compile, but a
    // missing one would leave an empty name and a null member pointer at the end.
    static const std::array<CueEntry, kCueCount> cues = {{
        {"purchaseAudio", &AudioManager::purchaseAudio},
        {"shootAudio", &AudioManager::shootAudio},
        {"jumpAudio", &AudioManager::jumpAudio},
        {"swordSplashAudio", &AudioManager::swordSplashAudio},
        {"carVroomAudio", &AudioManager::carVroomAudio},
        {"carCrashAudio", &AudioManager::carCrashAudio},
        {"clickAudio", &AudioManager::clickAudio},
        {"openFridgeAudio", &AudioManager::openFridgeAudio},
        {"electrcityLowAudio", &AudioManager::electrcityLowAudio},
        {"walkAudio", &AudioManager::walkAudio},
        {"notEnoughMoneyAudio", &AudioManager::notEnoughMoneyAudio},
        {"popInfoAudio", &AudioManager::popInfoAudio},
        {"playerShotAudio", &AudioManager::playerShotAudio},
        {"unpackAudio", &AudioManager::unpackAudio},
        {"eatAudio", &AudioManager::eatAudio},
        {"drinkAudio", &AudioManager::drinkAudio},
        {"hungryAudio", &AudioManager::hungryAudio},
        {"cycleAudio", &AudioManager::cycleAudio},
        {"failAudio", &AudioManager::failAudio},
        {"sleepAudio", &AudioManager::sleepAudio},
    }};
    return cues;
}
