#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestSupport.h"
#include "platform/audio/NullAudioOutput.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void advanceFrames(AudioOutput& output, int frames) {
    for (int i = 0; i < frames; ++i) output.advance(kFrame);
}

TEST(NullAudioOutput, VoicePlaysForItsClipsLengthOfGameTime) {
    NullAudioOutput output;
    const VoiceId voice = output.play(test::sineClip(1.0));
    EXPECT_TRUE(output.isPlaying(voice));
    advanceFrames(output, 59);
    EXPECT_TRUE(output.isPlaying(voice));
    advanceFrames(output, 1);  // sixty frames of 1/60 s make the second, rounding aside
    EXPECT_FALSE(output.isPlaying(voice));
}

TEST(NullAudioOutput, OneLongStepEndsTheVoiceAndLaterVoicesStartAfresh) {
    NullAudioOutput output;
    const VoiceId first = output.play(test::sineClip(0.5));
    output.advance(10.0);
    EXPECT_FALSE(output.isPlaying(first));
    const VoiceId second = output.play(test::sineClip(0.5));
    EXPECT_NE(second, first);
    output.advance(0.4);
    EXPECT_TRUE(output.isPlaying(second));
}

TEST(NullAudioOutput, StopEndsAtOnceAndIgnoresUnknownVoices) {
    NullAudioOutput output;
    const VoiceId stopped = output.play(test::sineClip(1.0));
    const VoiceId other = output.play(test::sineClip(1.0));
    output.stop(stopped);
    output.stop(stopped);
    output.stop(12345);
    EXPECT_FALSE(output.isPlaying(stopped));
    EXPECT_TRUE(output.isPlaying(other));
}

// Starting a cue that is already playing: the old voice stops and the new one plays the whole clip.
TEST(NullAudioOutput, RestartingPlaysTheWholeClipAgain) {
    NullAudioOutput output;
    const AudioClip clip = test::sineClip(1.0);
    const VoiceId first = output.play(clip);
    output.advance(0.75);
    output.stop(first);
    const VoiceId again = output.play(clip);
    output.advance(0.75);
    EXPECT_FALSE(output.isPlaying(first));
    EXPECT_TRUE(output.isPlaying(again));
    output.advance(0.25);
    EXPECT_FALSE(output.isPlaying(again));
}

TEST(NullAudioOutput, PauseFreezesVoicesUntilResume) {
    NullAudioOutput output;
    const VoiceId voice = output.play(test::sineClip(0.5));
    output.advance(0.25);
    output.pause();
    EXPECT_TRUE(output.isPaused());
    output.advance(5.0);
    EXPECT_TRUE(output.isPlaying(voice));
    output.resume();
    output.advance(0.2);
    EXPECT_TRUE(output.isPlaying(voice));
    output.advance(0.05);
    EXPECT_FALSE(output.isPlaying(voice));
}

TEST(NullAudioOutput, LoopingVoicePlaysUntilStopped) {
    NullAudioOutput output;
    const VoiceId voice = output.play(test::sineClip(0.5), {.volume = 1.0f, .loop = true});
    output.advance(100.0);
    EXPECT_TRUE(output.isPlaying(voice));
    output.stop(voice);
    EXPECT_FALSE(output.isPlaying(voice));
}

TEST(NullAudioOutput, EmptyClipGivesNoVoiceAndOddStepsAreIgnored) {
    NullAudioOutput output;
    EXPECT_EQ(output.play(AudioClip()), kNoVoice);
    EXPECT_FALSE(output.isPlaying(kNoVoice));
    const VoiceId voice = output.play(test::sineClip(0.5));
    output.advance(-1.0);
    output.advance(std::nan(""));
    output.advance(0.49);
    EXPECT_TRUE(output.isPlaying(voice));
}

TEST(NullAudioOutput, MasterVolumeIsKeptWithinZeroToOne) {
    NullAudioOutput output;
    EXPECT_EQ(output.masterVolume(), 1.0f);
    const std::pair<float, float> cases[] = {
        {0.5f, 0.5f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (auto [set, expected] : cases) {
        output.setMasterVolume(set);
        EXPECT_EQ(output.masterVolume(), expected) << set;
    }
}

}  // namespace
}  // namespace engine
