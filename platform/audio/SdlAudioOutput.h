#pragma once
// The real sound device: an SDL2 audio device whose callback runs the Mixer (float stereo).
// SDL stays out of this header.
#include <memory>

#include "platform/audio/AudioOutput.h"

namespace engine {

struct AudioDeviceSettings {
    int sampleRate = 48000;  // a request; the device may choose another rate
    int bufferFrames = 512;  // per callback: latency against callback overhead
};

class SdlAudioOutput final : public AudioOutput {
public:
    // Opens the default device of SDL's audio driver (SDL_AUDIODRIVER chooses one). On failure
    // logs one error line with SDL's reason and returns null.
    static std::unique_ptr<SdlAudioOutput> Open(const AudioDeviceSettings& settings = {});
    ~SdlAudioOutput() override;

    VoiceId Play(const AudioClip& clip, PlayOptions options = {}) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) override;

    void SetMasterVolume(float volume) override;
    float masterVolume() const override;

    void Pause() override;
    void Resume() override;
    bool isPaused() const override { return paused_; }

    void Advance(double) override {}  // the device's own clock moves the voices

    int deviceSampleRate() const;

    struct Device;

private:
    explicit SdlAudioOutput(std::unique_ptr<Device> device);
    std::unique_ptr<Device> device_;
    bool paused_ = false;
};

// The device if one opens, otherwise (after SdlAudioOutput::Open has logged why) the null output,
// so the game runs on either.
std::unique_ptr<AudioOutput> OpenAudioOutput(const AudioDeviceSettings& settings = {});

}  // namespace engine
