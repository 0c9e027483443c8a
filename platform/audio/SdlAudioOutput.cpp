/*
 * Connects the engine's audio interface to an SDL playback device whose callback pulls float
 * stereo from a Mixer. Open starts the audio subsystem, opens a paused device, builds the mixer
 * for the rate obtained and only then unpauses. Playback and volume calls are forwarded to that
 * mixer, while pausing acts on the device itself. OpenAudioOutput falls back to the null output
 * when Open returns null.
 */
#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <string>

#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/base/Log.h"

namespace engine {

// Owns the SDL audio subsystem reference and the device; the mixer outlives the device's callback.
struct SdlAudioOutput::Device {
    SDL_AudioDeviceID id = 0;
    std::unique_ptr<Mixer> mixer;

    // Members are destroyed after this body, so the mixer is freed only once the device is closed.
    // The quit balances SDL_InitSubSystem in Open, so a Device may be made only after that call
    // has succeeded.
    ~Device() {
        if (id != 0) SDL_CloseAudioDevice(id);  // waits for a running callback to return
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

namespace {

void MixCallback(void* userdata, Uint8* stream, int byteCount) {
    auto& device = *static_cast<SdlAudioOutput::Device*>(userdata);
    // SDL counts bytes, Mix counts floats: 512 stereo frames arrive as 4096 bytes and become 1024
    // floats.
    device.mixer->Mix(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(byteCount) / sizeof(float)});
}

void LogSdlFailure(const char* what) {
    LogError(std::string(what) + ": " + SDL_GetError() + "; sound is off");
}

// The device opens paused, so the callback cannot run before the mixer, made for the rate the
// device chose, is in place.
bool OpenDevice(SdlAudioOutput::Device& device, const AudioDeviceSettings& settings) {
    SDL_AudioSpec wanted{};
    wanted.freq = settings.sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(settings.bufferFrames);
    wanted.callback = MixCallback;
    // SDL keeps this raw address, so the Device must not move; Open holds it on the heap, where
    // moving the unique_ptr leaves it in place.
    wanted.userdata = &device;
    SDL_AudioSpec obtained{};
    // Only rate and buffer size may differ from the request. SDL converts format and channel count
    // itself if the hardware differs, so the callback can rely on float stereo.
    device.id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                    SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device.id == 0) return false;
    device.mixer = std::make_unique<Mixer>(obtained.freq);
    return true;
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(const AudioDeviceSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogSdlFailure("cannot start SDL audio");
        return nullptr;
    }
    auto device = std::make_unique<Device>();
    if (!OpenDevice(*device, settings)) {
        // Logged while the Device still exists, because its destructor makes further SDL calls
        // that could replace the error text.
        LogSdlFailure("cannot open the sound device");
        return nullptr;
    }
    LogInfo(std::string("sound device open (") + SDL_GetCurrentAudioDriver() + ", " +
            std::to_string(device->mixer->outputRate()) + " Hz)");
    SDL_PauseAudioDevice(device->id, 0);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(std::move(device)));
}

SdlAudioOutput::SdlAudioOutput(std::unique_ptr<Device> device) : device_(std::move(device)) {}

SdlAudioOutput::~SdlAudioOutput() = default;

VoiceId SdlAudioOutput::Play(const AudioClip& clip, PlayOptions options) {
    return device_->mixer->Play(clip, options);
}

void SdlAudioOutput::Stop(VoiceId voice) { device_->mixer->Stop(voice); }

bool SdlAudioOutput::IsPlaying(VoiceId voice) { return device_->mixer->IsPlaying(voice); }

void SdlAudioOutput::SetMasterVolume(float volume) { device_->mixer->SetMasterVolume(volume); }

float SdlAudioOutput::masterVolume() const { return device_->mixer->masterVolume(); }

void SdlAudioOutput::Pause() {
    // With the callback halted, voices hold their positions and newly queued commands wait until
    // Resume.
    SDL_PauseAudioDevice(device_->id, 1);
    paused_ = true;
}

void SdlAudioOutput::Resume() {
    SDL_PauseAudioDevice(device_->id, 0);
    paused_ = false;
}

int SdlAudioOutput::deviceSampleRate() const { return device_->mixer->outputRate(); }

std::unique_ptr<AudioOutput> OpenAudioOutput(const AudioDeviceSettings& settings) {
    if (auto device = SdlAudioOutput::Open(settings)) return device;
    return std::make_unique<NullAudioOutput>();
}

}  // namespace engine
