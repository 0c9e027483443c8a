/*
 * Tests the output that tracks voices in game time instead of playing them. Advance moves time on
 * by the given seconds and IsPlaying tells whether a clip's length is used up, so no test has to
 * sleep. Each test makes its own output, so voices, pause and volume do not carry over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestSupport.h"
#include "platform/audio/NullAudioOutput.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void AdvanceFrames(AudioOutput& output, int frames) {
    for (int i = 0; i < frames; ++i) output.Advance(kFrame);
}

TEST(NullAudioOutput, VoicePlaysForItsClipsLengthOfGameTime) {
    NullAudioOutput output;
    const VoiceId voice = output.Play(test::SineClip(1.0));
    EXPECT_TRUE(output.IsPlaying(voice));
    // 59 frames make about 0.983 s, just short of the clip.
    AdvanceFrames(output, 59);
    EXPECT_TRUE(output.IsPlaying(voice));
    AdvanceFrames(output, 1);  // sixty frames of 1/60 s make the second, rounding aside
    EXPECT_FALSE(output.IsPlaying(voice));
}

TEST(NullAudioOutput, OneLongStepEndsTheVoiceAndLaterVoicesStartAfresh) {
    NullAudioOutput output;
    const VoiceId first = output.Play(test::SineClip(0.5));
    output.Advance(10.0);
    EXPECT_FALSE(output.IsPlaying(first));
    const VoiceId second = output.Play(test::SineClip(0.5));
    EXPECT_NE(second, first);
    // Were the surplus of the 10 s step charged to later voices, this one would have ended; it has
    // 0.1 s left.
    output.Advance(0.4);
    EXPECT_TRUE(output.IsPlaying(second));
}

TEST(NullAudioOutput, StopEndsAtOnceAndIgnoresUnknownVoices) {
    NullAudioOutput output;
    const VoiceId stopped = output.Play(test::SineClip(1.0));
    const VoiceId other = output.Play(test::SineClip(1.0));
    output.Stop(stopped);
    // Neither a second stop nor an ID not got from Play may disturb the other voice.
    output.Stop(stopped);
    output.Stop(12345);
    EXPECT_FALSE(output.IsPlaying(stopped));
    EXPECT_TRUE(output.IsPlaying(other));
}

// Starting a cue that is already playing: the old voice stops and the new one plays the whole clip.
TEST(NullAudioOutput, RestartingPlaysTheWholeClipAgain) {
    NullAudioOutput output;
    const AudioClip clip = test::SineClip(1.0);
    const VoiceId first = output.Play(clip);
    output.Advance(0.75);
    output.Stop(first);
    const VoiceId again = output.Play(clip);
    // 1.5 s have now passed since the first start, but only 0.75 s since the second, which leaves
    // the 0.25 s stepped below.
    output.Advance(0.75);
    EXPECT_FALSE(output.IsPlaying(first));
    EXPECT_TRUE(output.IsPlaying(again));
    output.Advance(0.25);
    EXPECT_FALSE(output.IsPlaying(again));
}

TEST(NullAudioOutput, PauseFreezesVoicesUntilResume) {
    NullAudioOutput output;
    const VoiceId voice = output.Play(test::SineClip(0.5));
    output.Advance(0.25);
    output.Pause();
    EXPECT_TRUE(output.isPaused());
    // Ten times the clip's length passes while paused and must not count: 0.25 s remain, used up
    // by the 0.2 and 0.05 steps after Resume.
    output.Advance(5.0);
    EXPECT_TRUE(output.IsPlaying(voice));
    output.Resume();
    output.Advance(0.2);
    EXPECT_TRUE(output.IsPlaying(voice));
    output.Advance(0.05);
    EXPECT_FALSE(output.IsPlaying(voice));
}

TEST(NullAudioOutput, LoopingVoicePlaysUntilStopped) {
    NullAudioOutput output;
    const VoiceId voice = output.Play(test::SineClip(0.5), {.volume = 1.0f, .loop = true});
    // 200 rounds of the half-second clip.
    output.Advance(100.0);
    EXPECT_TRUE(output.IsPlaying(voice));
    output.Stop(voice);
    EXPECT_FALSE(output.IsPlaying(voice));
}

TEST(NullAudioOutput, EmptyClipGivesNoVoiceAndOddStepsAreIgnored) {
    NullAudioOutput output;
    EXPECT_EQ(output.Play(AudioClip()), kNoVoice);
    EXPECT_FALSE(output.IsPlaying(kNoVoice));
    const VoiceId voice = output.Play(test::SineClip(0.5));
    output.Advance(-1.0);
    output.Advance(std::nan(""));
    // The negative and NaN steps must not have used up playing time: 0.01 s of the clip is left.
    output.Advance(0.49);
    EXPECT_TRUE(output.IsPlaying(voice));
}

TEST(NullAudioOutput, MasterVolumeIsKeptWithinZeroToOne) {
    NullAudioOutput output;
    EXPECT_EQ(output.masterVolume(), 1.0f);
    // Values outside the range go to the nearer end. NaN needs its own case, as it compares false
    // with both limits; it must give 0.
    const std::pair<float, float> cases[] = {
        {0.5f, 0.5f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (auto [set, expected] : cases) {
        output.SetMasterVolume(set);
        EXPECT_EQ(output.masterVolume(), expected) << set;
    }
}

}  // namespace
}  // namespace engine
