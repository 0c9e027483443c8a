#include "platform/audio/AudioSource.h"

#include <map>

#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/WavFile.h"
#include "platform/storage/Storage.h"

namespace engine {
namespace {

engine::AudioOutput*& CurrentOutput() {
    static engine::NullAudioOutput nullOutput;
    static engine::AudioOutput* current = &nullOutput;
    return current;
}

const engine::AudioClip& LoadClip(const std::string& name) {
    static std::map<std::string, engine::AudioClip> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        const std::string path = Storage::Join(Storage::PackagedDataPath(), "sounds/" + name + ".wav");
        it = cache.emplace(name, engine::loadWavFile(path)).first;
    }
    return it->second;
}

}  // namespace

engine::AudioOutput& AudioSource::output() { return *CurrentOutput(); }

void AudioSource::SetOutput(engine::AudioOutput* output) {
    static engine::AudioOutput* const fallback = CurrentOutput();
    CurrentOutput() = output ? output : fallback;
}

void AudioSource::Awake() {
    if (!clipName.empty()) clip_ = LoadClip(clipName);
}

void AudioSource::Play() {
    Stop();
    ++playCount_;
    voice_ = output().play(clip_, {volume, loop});
}

void AudioSource::Stop() {
    if (voice_ != engine::kNoVoice) output().stop(voice_);
    voice_ = engine::kNoVoice;
}

bool AudioSource::isPlaying() const { return voice_ != engine::kNoVoice && output().isPlaying(voice_); }

}  // namespace engine
