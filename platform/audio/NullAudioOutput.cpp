#include "platform/audio/NullAudioOutput.h"

#include <iterator>

#include "platform/audio/Volume.h"

namespace engine {
namespace {

// Frame times such as 1/60 do not sum to whole seconds exactly; a voice this close to its end
// has ended, so sixty frames of 1/60 s finish a one-second clip.
constexpr double kEndTolerance = 1e-9;

}  // namespace

VoiceId NullAudioOutput::Play(const AudioClip& clip, PlayOptions options) {
    if (clip.isEmpty()) return kNoVoice;
    voices_[++lastVoice_] = Voice{clip.lengthSeconds(), options.loop};
    return lastVoice_;
}

void NullAudioOutput::Stop(VoiceId voice) { voices_.erase(voice); }

bool NullAudioOutput::IsPlaying(VoiceId voice) { return voices_.contains(voice); }

void NullAudioOutput::SetMasterVolume(float volume) { masterVolume_ = sanitizeVolume(volume); }

void NullAudioOutput::Advance(double seconds) {
    if (paused_ || !(seconds > 0.0)) return;
    for (auto entry = voices_.begin(); entry != voices_.end();) {
        Voice& voice = entry->second;
        if (!voice.loop) voice.remainingSeconds -= seconds;
        entry =
            !voice.loop && voice.remainingSeconds <= kEndTolerance ? voices_.erase(entry) : std::next(entry);
    }
}

}  // namespace engine
