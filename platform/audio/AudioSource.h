#pragma once
// A sound source on a scene object: one clip, started from its beginning, stopped, asked whether it
// plays. Clips load by name from the packaged data folder (sounds/<clip>.wav) once per run. All sources
// play through the application's output: the device in the windowed game, the null output headless (where
// a source counts as playing for its clip's length of game time).
#include <string>

#include "platform/audio/AudioOutput.h"
#include "platform/scene/Component.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
public:
    std::string clipName;
    float volume = 1.0f;
    bool loop = false;

    // Starts from the beginning, also when already playing.
    void Play();
    void Stop();
    bool isPlaying() const;
    int playCount() const { return playCount_; }  // times started since the scene loaded
    double clipLength() const { return clip_.lengthSeconds(); }

    void Awake() override;
    void OnDisable() override { Stop(); }

    // The output every source plays through: the running application's (Application::audio).
    static AudioOutput& output();

private:
    AudioClip clip_;
    VoiceId voice_ = kNoVoice;
    int playCount_ = 0;
};

}  // namespace engine
