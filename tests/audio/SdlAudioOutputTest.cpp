// The SDL device through SDL's "dummy" driver: no sound card, but a real device thread that
// calls the mixer at the device's pace.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioTestSupport.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/SdlAudioOutput.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

void useDriver(const char* driver) { ::setenv("SDL_AUDIODRIVER", driver, 1); }

// Waits (generously: this is not a timing test) until the voice has ended.
bool endsWithin(AudioOutput& output, VoiceId voice, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (output.isPlaying(voice)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST(SdlAudioOutput, PlaysStopsAndEndsVoicesOnTheDummyDevice) {
    useDriver("dummy");
    test::LogCatcher log;
    auto output = SdlAudioOutput::open();
    ASSERT_NE(output, nullptr) << (log.lines().empty() ? "" : log.lines().back());
    EXPECT_GT(output->deviceSampleRate(), 0);

    const VoiceId played = output->play(test::sineClip(0.2));
    const VoiceId stopped = output->play(test::sineClip(5.0));
    EXPECT_TRUE(output->isPlaying(played));
    output->stop(stopped);
    EXPECT_FALSE(output->isPlaying(stopped));
    EXPECT_TRUE(endsWithin(*output, played, 10s));

    const VoiceId looping = output->play(test::sineClip(0.05), {.volume = 0.5f, .loop = true});
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(output->isPlaying(looping));
    output->stop(looping);
    EXPECT_FALSE(output->isPlaying(looping));
}

TEST(SdlAudioOutput, PauseHoldsVoicesUntilResume) {
    useDriver("dummy");
    auto output = SdlAudioOutput::open();
    ASSERT_NE(output, nullptr);
    output->pause();
    const VoiceId voice = output->play(test::sineClip(0.05));
    std::this_thread::sleep_for(150ms);
    EXPECT_TRUE(output->isPaused());
    EXPECT_TRUE(output->isPlaying(voice));
    output->resume();
    EXPECT_TRUE(endsWithin(*output, voice, 10s));
}

TEST(SdlAudioOutput, UnavailableDeviceLogsAndFactoryFallsBackToNullOutput) {
    useDriver("no-such-driver");
    test::LogCatcher log;
    EXPECT_EQ(SdlAudioOutput::open(), nullptr);
    auto fallback = openAudioOutput();
    EXPECT_NE(dynamic_cast<NullAudioOutput*>(fallback.get()), nullptr);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("error: cannot start SDL audio"), std::string::npos) << log.lines()[0];
}

}  // namespace
}  // namespace engine
