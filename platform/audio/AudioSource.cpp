#include "platform/audio/AudioSource.h"

#include <map>

#include "audio/NullAudioOutput.h"
#include "audio/WavFile.h"
#include "platform/storage/Storage.h"

namespace engine {
namespace {

upnest::AudioOutput*& CurrentOutput() {
    static upnest::NullAudioOutput nullOutput;
    static upnest::AudioOutput* current = &nullOutput;
    return current;
}

const upnest::AudioClip& LoadClip(const std::string& name) {
    static std::map<std::string, upnest::AudioClip> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        const std::string path = Storage::Join(Storage::PackagedDataPath(), "sounds/" + name + ".wav");
        it = cache.emplace(name, upnest::loadWavFile(path)).first;
    }
    return it->second;
}

}  // namespace

upnest::AudioOutput& AudioSource::output() { return *CurrentOutput(); }

void AudioSource::SetOutput(upnest::AudioOutput* output) {
    static upnest::AudioOutput* const fallback = CurrentOutput();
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
    if (voice_ != upnest::kNoVoice) output().stop(voice_);
    voice_ = upnest::kNoVoice;
}

bool AudioSource::isPlaying() const { return voice_ != upnest::kNoVoice && output().isPlaying(voice_); }

}  // namespace engine
