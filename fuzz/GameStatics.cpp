/*
 * Copies the game's process-wide values once and writes that copy back at each ResetGameStatics
 * call. A value kept this way needs both a member in Statics and an assignment in
 * ResetGameStatics; with only one of them, changes made by one input would leak into the next.
 */
#include "fuzz/GameStatics.h"

#include <string>
#include <vector>

#include "core/control/InputManager.h"
#include "laptop/Apps.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "player/PlayerSettings.h"
#include "player/PlayerStatus.h"
#include "videosite/Comments.h"
#include "videosite/ZodadivoManager.h"

namespace fuzz {
namespace {

// The default initialisers read the live values, so constructing a Statics is what takes the copy.
struct Statics {
    int money = PlayerStatus::money;
    std::vector<bool> productsBought = PlayerStatus::productsBought;
    std::vector<bool> gamesBought = PlayerStatus::gamesBought;
    std::vector<bool> prizesUnlocked = PlayerStatus::prizesUnlocked;
    int fansCount = ZodadivoManager::fansCount;
    int days = ZodadivoManager::days;
    int incomeSoFar = ZodadivoManager::incomeSoFar;
    bool spaceIsPressed = InputManager::spaceIsPressed;
    bool pointerDown = InputManager::pointerDown;
    bool pointerUp = InputManager::pointerUp;
    std::vector<std::string> commentsPresets = Comments::commentsPresets;
    std::vector<App> apps = Apps::apps;
    float lookSensitivity = PlayerSettings::lookSensitivity;
    PlayerSettings::CloudQuality cloudQuality = PlayerSettings::cloudQuality;
    // The settings file's volume, put in force on the one sound output of the process.
    float masterVolume = engine::AudioSource::output().masterVolume();
};

// Taken at the first input, before any target has changed them.
const Statics& AtStart() {
    // Initialised on the first call only; later calls return the same values however the game has
    // changed since.
    static const Statics statics;
    return statics;
}

}  // namespace

void ResetGameStatics() {
    // On the first call this takes the copy and the assignments below change nothing; from the
    // second on they undo what the previous input did.
    const Statics& s = AtStart();
    PlayerStatus::money = s.money;
    PlayerStatus::productsBought = s.productsBought;
    PlayerStatus::gamesBought = s.gamesBought;
    PlayerStatus::prizesUnlocked = s.prizesUnlocked;
    ZodadivoManager::fansCount = s.fansCount;
    ZodadivoManager::days = s.days;
    ZodadivoManager::incomeSoFar = s.incomeSoFar;
    InputManager::spaceIsPressed = s.spaceIsPressed;
    InputManager::pointerDown = s.pointerDown;
    InputManager::pointerUp = s.pointerUp;
    Comments::commentsPresets = s.commentsPresets;
    Apps::apps = s.apps;
    PlayerSettings::lookSensitivity = s.lookSensitivity;
    PlayerSettings::cloudQuality = s.cloudQuality;
    engine::AudioSource::output().SetMasterVolume(s.masterVolume);
    // From here on nothing comes from the copy: input, log and random source are put into a fixed
    // state. The constant seed gives each input the same sequence of draws.
    engine::Input::Reset();
    engine::SetLogEcho(false);
    engine::ClearLog();
    engine::Random::Seed(1);
}

}  // namespace fuzz
