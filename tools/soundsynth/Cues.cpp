/*
 * Pairs each cue name with the function that renders it. The table holds only pointers, so nothing
 * is rendered until a caller invokes an entry's function.
 */
#include "Cues.h"

#include <array>

namespace soundsynth {

// With the size fixed at 20, an extra entry fails to compile, but a missing one leaves null
// pointers at the end.
std::span<const CueSound> cueSounds() {
    // "electrcityLowAudio" is the cue's name as the game spells it.
    static constexpr std::array<CueSound, 20> kCues{{
        {"purchaseAudio", purchaseSound},
        {"shootAudio", shootSound},
        {"jumpAudio", jumpSound},
        {"swordSplashAudio", swordSplashSound},
        {"carVroomAudio", carVroomSound},
        {"carCrashAudio", carCrashSound},
        {"clickAudio", clickSound},
        {"openFridgeAudio", openFridgeSound},
        {"electrcityLowAudio", electricityLowSound},
        {"walkAudio", walkSound},
        {"notEnoughMoneyAudio", notEnoughMoneySound},
        {"popInfoAudio", popInfoSound},
        {"playerShotAudio", playerShotSound},
        {"unpackAudio", unpackSound},
        {"eatAudio", eatSound},
        {"drinkAudio", drinkSound},
        {"hungryAudio", hungrySound},
        {"cycleAudio", cycleSound},
        {"failAudio", failSound},
        {"sleepAudio", sleepSound},
    }};
    return kCues;
}

}  // namespace soundsynth
