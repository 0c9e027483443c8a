#pragma once
// The output without a device: nothing is heard, but a voice counts as playing for its clip's
// length of game time, measured by Advance(). Headless runs thus see the same "is playing" answers
// on every run.
#include <unordered_map>

#include "platform/audio/AudioOutput.h"

namespace engine {

class NullAudioOutput final : public AudioOutput {
public:
    VoiceId Play(const AudioClip& clip, PlayOptions options = {}) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) override;

    void SetMasterVolume(float volume) override;
    float masterVolume() const override { return masterVolume_; }

    void Pause() override { paused_ = true; }
    void Resume() override { paused_ = false; }
    bool isPaused() const override { return paused_; }

    // Moves every voice on by `seconds` unless paused; a voice whose remaining time reaches zero ends.
    void Advance(double seconds) override;

private:
    struct Voice {
        double remainingSeconds;
        bool loop;
    };
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId lastVoice_ = kNoVoice;
    float masterVolume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine
