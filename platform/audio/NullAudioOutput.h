#pragma once
// The output without a device: nothing is heard, but a voice counts as playing for its clip's
// length of game time, measured by advance(). Headless runs thus see the same "is playing" answers
// on every run.
#include <unordered_map>

#include "platform/audio/AudioOutput.h"

namespace engine {

class NullAudioOutput final : public AudioOutput {
public:
    VoiceId play(const AudioClip& clip, PlayOptions options = {}) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) override;

    void setMasterVolume(float volume) override;
    float masterVolume() const override { return masterVolume_; }

    void pause() override { paused_ = true; }
    void resume() override { paused_ = false; }
    bool isPaused() const override { return paused_; }

    // Moves every voice on by `seconds` unless paused; a voice whose remaining time reaches zero ends.
    void advance(double seconds) override;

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
