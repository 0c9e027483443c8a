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

// The final 1 replaces a value already set. The setting holds for the whole process, so each test
// names its driver before opening, whatever ran earlier.
void UseDriver(const char* driver) { ::setenv("SDL_AUDIODRIVER", driver, 1); }

// Waits (generously: this is not a timing test) until the voice has ended.
bool EndsWithin(AudioOutput& output, VoiceId voice, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Polls, so a voice that loops or is held by a pause gives false once the limit has passed.
    while (output.IsPlaying(voice)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST(SdlAudioOutput, PlaysStopsAndEndsVoicesOnTheDummyDevice) {
    UseDriver("dummy");
    test::LogCatcher log;
    auto output = SdlAudioOutput::Open();
    // The catcher is made before Open so that a failure can show the last log line. ASSERT ends
    // the test here, as the lines below dereference output.
    ASSERT_NE(output, nullptr) << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_GT(output->deviceSampleRate(), 0);

    const VoiceId played = output->Play(test::SineClip(0.2));
    // Five seconds long, so that its end comes from Stop and not from running out.
    const VoiceId stopped = output->Play(test::SineClip(5.0));
    EXPECT_TRUE(output->IsPlaying(played));
    output->Stop(stopped);
    EXPECT_FALSE(output->IsPlaying(stopped));
    EXPECT_TRUE(EndsWithin(*output, played, 10s));

    const VoiceId looping = output->Play(test::SineClip(0.05), {.volume = 0.5f, .loop = true});
    // Twice the clip's length, time enough for a voice that did not loop to end.
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(output->IsPlaying(looping));
    output->Stop(looping);
    EXPECT_FALSE(output->IsPlaying(looping));
}

TEST(SdlAudioOutput, PauseHoldsVoicesUntilResume) {
    UseDriver("dummy");
    auto output = SdlAudioOutput::Open();
    ASSERT_NE(output, nullptr);
    // Paused before Play, so the clip cannot start early; the sleep is then three times its
    // length.
    output->Pause();
    const VoiceId voice = output->Play(test::SineClip(0.05));
    std::this_thread::sleep_for(150ms);
    EXPECT_TRUE(output->isPaused());
    EXPECT_TRUE(output->IsPlaying(voice));
    output->Resume();
    EXPECT_TRUE(EndsWithin(*output, voice, 10s));
}

TEST(SdlAudioOutput, UnavailableDeviceLogsAndFactoryFallsBackToNullOutput) {
    UseDriver("no-such-driver");
    test::LogCatcher log;
    EXPECT_EQ(SdlAudioOutput::Open(), nullptr);
    auto fallback = OpenAudioOutput();
    // The cast gives null for another type and for an empty pointer, so both fail here.
    EXPECT_NE(dynamic_cast<NullAudioOutput*>(fallback.get()), nullptr);
    // ASSERT, because the next line reads the first entry.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].find("error: cannot start SDL audio"), std::string::npos) << log.Lines()[0];
}

}  // namespace
}  // namespace engine
