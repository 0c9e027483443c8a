/*
 * Plays one clip through the shared output and remembers only the voice it started last. Awake
 * fetches the clip, so clipName has to be set before then; Play, Stop and isPlaying then work
 * through the voice id.
 */
#include "platform/audio/AudioSource.h"

#include <map>

#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/WavFile.h"
#include "platform/app/Application.h"
#include "platform/storage/Storage.h"

namespace engine {
namespace {

const AudioClip& LoadClip(const std::string& name) {
    static std::map<std::string, AudioClip> cache;
    auto it = cache.find(name);
    // The result is kept even when it is an empty clip, so a missing file is not tried again.
    if (it == cache.end()) {
        const std::string path = Storage::Join(Storage::PackagedDataPath(), "sounds/" + name + ".wav");
        it = cache.emplace(name, loadWavFile(path)).first;
    }
    return it->second;
}

}  // namespace

AudioOutput& AudioSource::output() {
    if (Application::exists()) return Application::current().audio();
    static NullAudioOutput withoutApplication;  // sources in a bare scene (tests) play nowhere
    return withoutApplication;
}

void AudioSource::Awake() {
    if (!clipName.empty()) clip_ = LoadClip(clipName);
}

void AudioSource::Play() {
    // The output would let the old voice sound on beside the new one, and its id would be lost.
    Stop();
    ++playCount_;
    // volume and loop are handed over here only, so changing them later takes effect at the next
    // Play.
    voice_ = output().Play(clip_, {volume, loop});
}

void AudioSource::Stop() {
    if (voice_ != kNoVoice) output().Stop(voice_);
    voice_ = kNoVoice;
}

bool AudioSource::isPlaying() const { return voice_ != kNoVoice && output().IsPlaying(voice_); }

}  // namespace engine
