// The cue sounds the build synthesises: all there, readable, of fitting length, audible, never
// clipped, and without a click when they start, end or loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/WavFile.h"

namespace engine {
namespace {

struct ExpectedCue {
    const char* name;
    double minSeconds, maxSeconds;
    bool loop = false;
};

// Loops (car, walk, bike) have exact lengths: the walk's two steps and the bike's pedal strokes
// keep their rhythm only at these lengths.
constexpr ExpectedCue kCues[] = {
    {"purchaseAudio", 0.8, 1.6},    {"shootAudio", 0.1, 0.4},          {"jumpAudio", 0.3, 0.8},
    {"swordSplashAudio", 0.3, 1.0}, {"carVroomAudio", 1.5, 1.5, true}, {"carCrashAudio", 1.0, 2.0},
    {"clickAudio", 0.1, 0.2},       {"openFridgeAudio", 0.5, 1.2},     {"electrcityLowAudio", 0.6, 1.5},
    {"walkAudio", 0.6, 0.6, true},  {"notEnoughMoneyAudio", 0.3, 0.8}, {"popInfoAudio", 0.4, 1.2},
    {"playerShotAudio", 0.2, 0.7},  {"unpackAudio", 0.8, 1.6},         {"eatAudio", 0.6, 1.2},
    {"drinkAudio", 0.6, 1.2},       {"hungryAudio", 1.0, 2.0},         {"cycleAudio", 1.2, 1.2, true},
    {"failAudio", 1.5, 3.0},        {"sleepAudio", 2.0, 3.0},
};

double Rms(std::span<const float> s) {
    double sum = 0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return std::sqrt(sum / static_cast<double>(s.size()));
}

TEST(CueSounds, EveryCueIsAFinishedSoundOfFittingLength) {
    for (const ExpectedCue& cue : kCues) {
        SCOPED_TRACE(cue.name);
        const auto path = std::filesystem::path(UPNEST_CUE_SOUND_DIR) / (std::string(cue.name) + ".wav");
        const AudioClip clip = loadWavFile(path);
        ASSERT_FALSE(clip.isEmpty());
        EXPECT_EQ(clip.channels(), 1);
        EXPECT_EQ(clip.sampleRate(), 44100);
        EXPECT_GE(clip.lengthSeconds(), cue.minSeconds - 1e-3);
        EXPECT_LE(clip.lengthSeconds(), cue.maxSeconds + 1e-3);

        const auto s = clip.samples();
        const float peak = std::fabs(*std::max_element(
            s.begin(), s.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
        EXPECT_LT(peak, 0.95f) << "too close to full scale";
        EXPECT_GT(peak, 0.3f) << "too quiet";
        EXPECT_GT(Rms(s), 0.02) << "nearly silent";
        // Start and end at silence: a jump from silence to a high sample would click. A loop starts
        // at a zero crossing, and its end must run on smoothly into its start.
        const std::size_t edge = cue.loop ? 1 : 3;
        for (std::size_t i = 0; i < edge; ++i) {
            EXPECT_LT(std::fabs(s[i]), 0.01f) << "starts with a click";
            EXPECT_LT(std::fabs(s[s.size() - 1 - i]), 0.01f) << "ends with a click";
        }
        if (cue.loop) {
            EXPECT_LT(std::fabs(s.front() - s.back()), 0.02f) << "clicks where it repeats";
        }
    }
}

}  // namespace
}  // namespace engine
