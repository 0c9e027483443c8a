#pragma once
// The sound device seen by the engine: voices started from clips, stopped, and asked whether they
// still play. Every call is made on the main thread. Two implementations: NullAudioOutput
// (headless, deterministic game time) and SdlAudioOutput (a real device).
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace engine {

// Names one started voice. Ids are never reused; kNoVoice is what starting an empty clip gives
// and is never playing.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

struct PlayOptions {
    float volume = 1.0f;  // 0..1, times the master volume
    bool loop = false;    // a looping voice plays until stopped
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Starts the clip from its beginning as a new voice; other voices of the same clip go on.
    virtual VoiceId Play(const AudioClip& clip, PlayOptions options = {}) = 0;
    // Ends the voice at once (the device fades it over a few milliseconds); unknown ids are ignored.
    virtual void Stop(VoiceId voice) = 0;
    // True from Play() until the voice has sounded its whole clip or was stopped. A paused output
    // keeps its voices playing, frozen where they were.
    virtual bool IsPlaying(VoiceId voice) = 0;

    virtual void SetMasterVolume(float volume) = 0;  // clamped to 0..1
    virtual float masterVolume() const = 0;

    // For the application going to the background and coming back.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool isPaused() const = 0;

    // The frame loop calls this once per frame with the frame's game seconds. Only the null output
    // uses it (its voices run on game time); a device runs on its own clock.
    virtual void Advance(double seconds) = 0;
};

}  // namespace engine
