/*
 * Tests the mixer without a device by mixing into vectors and checking samples and voice states.
 * Output is interleaved stereo, so frame f has its samples at 2f and 2f + 1. Constant and ramp
 * clips at the output rate allow expected samples to be worked out by hand. The last test runs Mix
 * on a second thread against Play, Stop and IsPlaying.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "AudioTestSupport.h"
#include "platform/audio/Mixer.h"

namespace engine {
namespace {

constexpr int kOutputRate = 48000;
// About 5.3 ms at 48000 Hz, so a stop fade of 5 ms fits in one block.
constexpr std::size_t kBlock = 256;  // frames per Mix() call

// Mixes blocks until the voice ends; returns the frames mixed, or 0 if it outlasted maxFrames.
std::size_t FramesUntilEnd(Mixer& mixer, VoiceId voice, std::size_t maxFrames) {
    std::vector<float> block(kBlock * 2);
    for (std::size_t mixed = 0; mixed < maxFrames; mixed += kBlock) {
        // Asked before each block, so a voice that has already ended also gives 0.
        if (!mixer.IsPlaying(voice)) return mixed;
        mixer.Mix(block);
    }
    return 0;
}

std::vector<float> MixFrames(Mixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * 2);
    mixer.Mix(out);
    return out;
}

TEST(Mixer, VoicePlaysUntilItsClipIsMixedAtAnyClipRate) {
    for (int clipRate : {22050, 44100, 48000, 96000}) {
        SCOPED_TRACE(clipRate);
        Mixer mixer(kOutputRate);
        const VoiceId voice = mixer.Play(test::SineClip(0.25, clipRate), {});
        // A quarter second is 12000 output frames, whatever the clip's own rate.
        const std::size_t expected = kOutputRate / 4;
        const std::size_t mixed = FramesUntilEnd(mixer, voice, 10 * expected);
        EXPECT_GE(mixed, expected);
        // The end is seen only between blocks. 12000 frames take 46.875 blocks, so 47 blocks,
        // 12032 frames, is the one count that fits both bounds.
        EXPECT_LE(mixed, expected + kBlock);
    }
}

TEST(Mixer, VolumesScaleAndChannelsStayApart) {
    Mixer mixer(kOutputRate);
    std::vector<float> stereo;
    for (int i = 0; i < 100; ++i) stereo.insert(stereo.end(), {0.4f, -0.2f});
    mixer.Play(AudioClip(stereo, 2, kOutputRate), {.volume = 0.5f});
    mixer.Play(test::ConstantClip(100, 0.2f, kOutputRate), {.volume = 1.0f});
    // Samples 10 and 11 are the two channels of frame 5; the mono clip adds its 0.2 to both.
    const auto out = MixFrames(mixer, 10);
    EXPECT_NEAR(out[10], 0.4f, 1e-6);  // 0.5 * 0.4 + 0.2
    EXPECT_NEAR(out[11], 0.1f, 1e-6);  // 0.5 * -0.2 + 0.2
}

TEST(Mixer, MasterVolumeGlidesToItsValueWithinOneBlock) {
    Mixer mixer(kOutputRate);
    mixer.Play(test::ConstantClip(10000, 0.5f, kOutputRate), {.loop = true});
    // Gets the voice sounding before the volume changes; the level must then come down to 0.5 *
    // 0.2 = 0.1.
    MixFrames(mixer, kBlock);
    mixer.SetMasterVolume(0.2f);
    const auto glide = MixFrames(mixer, kBlock);
    // A stride of 2 compares a channel with itself; the small allowance is for rounding.
    for (std::size_t i = 2; i < glide.size(); i += 2) ASSERT_LE(glide[i], glide[i - 2] + 1e-7f);
    EXPECT_NEAR(glide.back(), 0.1f, 1e-5);
    const auto after = MixFrames(mixer, 4);
    EXPECT_NEAR(after[0], 0.1f, 1e-6);
}

TEST(Mixer, SoftClipIsIdentityBelowTheKneeAndStaysBelowFullScale) {
    EXPECT_EQ(SoftClip(0.5f), 0.5f);
    EXPECT_EQ(SoftClip(-0.8f), -0.8f);
    float previous = SoftClip(0.0f);
    // Steps of 1% run from 0.001 to 40 in about a thousand checks of rising order, upper bound and
    // mirrored sign.
    for (float x = 0.001f; x < 40.0f; x *= 1.01f) {
        const float y = SoftClip(x);
        ASSERT_GE(y, previous) << x;
        ASSERT_LE(y, 0.98f) << x;
        ASSERT_EQ(SoftClip(-x), -y);
        previous = y;
    }
    // Every voice at full scale: the sum is bent under full scale, never wrapped or clipped hard.
    Mixer mixer(kOutputRate);
    for (int i = 0; i < Mixer::kMaxVoices; ++i) mixer.Play(test::ConstantClip(1000, 1.0f, kOutputRate), {});
    const auto out = MixFrames(mixer, 100);
    for (float s : out) ASSERT_TRUE(s > 0.97f && s <= 0.98f) << s;
}

TEST(Mixer, StopFadesOutWithinFiveMillisecondsWithoutAJump) {
    Mixer mixer(kOutputRate);
    const VoiceId voice = mixer.Play(test::ConstantClip(48000, 0.5f, kOutputRate), {});
    MixFrames(mixer, kBlock);
    mixer.Stop(voice);
    // The voice counts as ended from the call to Stop, although its fade still sounds in the next
    // block.
    EXPECT_FALSE(mixer.IsPlaying(voice));
    const auto fade = MixFrames(mixer, kBlock);
    const auto fadeFrames = static_cast<std::size_t>(Mixer::kStopFadeSeconds * kOutputRate);
    EXPECT_GT(fade[0], 0.49f);
    // No step may exceed that of a straight fade: over 240 frames, 0.5 / 240 or about 0.002.
    for (std::size_t i = 2; i < fade.size(); i += 2)
        ASSERT_LE(std::fabs(fade[i] - fade[i - 2]), 0.5f / fadeFrames + 1e-6f);
    // One frame of slack after the fade, then exact silence.
    EXPECT_EQ(fade[2 * (fadeFrames + 1)], 0.0f);
}

TEST(Mixer, LoopingVoiceWrapsSeamlessly) {
    Mixer mixer(kOutputRate);
    std::vector<float> ramp(100);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.001f * static_cast<float>(i);
    const VoiceId voice = mixer.Play(AudioClip(ramp, 1, kOutputRate), {.loop = true});
    // Two and a half rounds of the 100-frame ramp: frame 99 is its last value, frame 100 its first
    // again, and frame 205 is value 5 of the third round.
    const auto out = MixFrames(mixer, 250);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_NEAR(out[2 * 99], 0.099f, 1e-6);
    EXPECT_NEAR(out[2 * 100], 0.0f, 1e-6);
    EXPECT_NEAR(out[2 * 205], 0.005f, 1e-6);
}

TEST(Mixer, StartingBeyondTheVoiceLimitEndsTheOldestVoice) {
    Mixer mixer(kOutputRate);
    std::vector<VoiceId> voices;
    // The <= starts one voice more than the limit.
    for (int i = 0; i <= Mixer::kMaxVoices; ++i)
        voices.push_back(mixer.Play(test::SineClip(1.0, kOutputRate), {}));
    // One block is far shorter than the one-second clips, so no voice ends here by running out.
    MixFrames(mixer, kBlock);
    EXPECT_FALSE(mixer.IsPlaying(voices.front()));
    for (std::size_t i = 1; i < voices.size(); ++i) EXPECT_TRUE(mixer.IsPlaying(voices[i])) << i;
}

TEST(Mixer, DroppedClipStaysAliveWhileItsVoicePlays) {
    Mixer mixer(kOutputRate);
    VoiceId voice;
    {
        const AudioClip clip = test::ConstantClip(1000, 0.25f, kOutputRate);
        voice = mixer.Play(clip, {});
    }
    // Half of the clip's 1000 frames, mixed after the clip variable is gone; index 998 is frame
    // 499, the last one mixed.
    const auto out = MixFrames(mixer, 500);
    EXPECT_NEAR(out[998], 0.25f, 1e-6);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_GT(FramesUntilEnd(mixer, voice, 10000), 0u);
}

// The audio thread mixes without pause while the main thread starts, stops and asks; every
// voice must end and nothing may be torn (the sanitizer build watches the memory).
TEST(Mixer, MainAndAudioThreadsShareTheMixerSafely) {
    Mixer mixer(kOutputRate);
    std::atomic<bool> running{true};
    std::thread audio([&] {
        std::vector<float> block(64 * 2);
        while (running.load()) mixer.Mix(block);
    });
    const AudioClip shortClip = test::ConstantClip(200, 0.1f, kOutputRate);
    std::vector<VoiceId> voices;
    for (int i = 0; i < 2000; ++i) {
        const VoiceId voice = mixer.Play(shortClip, {.loop = i % 3 == 0});
        // Stops every looping voice, since one left running would keep allEnded false; i % 5 also
        // cuts off some that play once.
        if (i % 3 == 0 || i % 5 == 0) mixer.Stop(voice);
        // The answer is unused: the call is there to run alongside Mix.
        mixer.IsPlaying(voices.empty() ? voice : voices.back());
        voices.push_back(voice);
    }
    bool allEnded = false;
    // Allows at least five seconds. The audio thread must still be mixing here, as voices that
    // play once end by being mixed.
    for (int wait = 0; wait < 5000 && !allEnded; ++wait) {
        allEnded = std::none_of(voices.begin(), voices.end(), [&](VoiceId v) { return mixer.IsPlaying(v); });
        if (!allEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    running = false;
    // The thread uses the local mixer and flag, so it must be joined before they go out of scope.
    audio.join();
    EXPECT_TRUE(allEnded);
}

}  // namespace
}  // namespace engine
