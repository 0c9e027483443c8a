#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/Volume.h"

namespace engine {
namespace {

constexpr float kClipKnee = 0.8f;
// Just under full scale, so that the bend never rounds to 1.0 and 16-bit output never clips.
constexpr float kClipCeiling = 0.98f;
// Each voice ends once and starts only through a queued command, so reports never outnumber
// the voices alive plus those started since the last exchange; this leaves ample room.
constexpr std::size_t kReportCapacity = Mixer::kMaxVoices * 4;

}  // namespace

float SoftClip(float sample) {
    const float magnitude = std::fabs(sample);
    if (magnitude <= kClipKnee) return sample;
    const float room = kClipCeiling - kClipKnee;
    const float bent = kClipKnee + room * std::tanh((magnitude - kClipKnee) / room);
    return std::copysign(bent, sample);
}

Mixer::Mixer(int outputRate)
    : outputRate_(outputRate), stopFadeStep_(static_cast<float>(1.0 / (kStopFadeSeconds * outputRate))) {
    for (auto* reports : {&reported_, &drained_, &unreported_}) reports->reserve(kReportCapacity);
    queued_.reserve(kReportCapacity);
    applying_.reserve(kReportCapacity);
    voices_.reserve(kMaxVoices);
}

// ---- main thread

VoiceId Mixer::Play(const AudioClip& clip, PlayOptions options) {
    DrainReports();
    if (clip.isEmpty()) return kNoVoice;
    const VoiceId voice = ++lastVoice_;
    liveVoices_.insert(voice);
    Queue(Command{false, voice, clip.data(), sanitizeVolume(options.volume), options.loop});
    return voice;
}

void Mixer::Stop(VoiceId voice) {
    if (liveVoices_.erase(voice) == 0) return;
    Queue(Command{true, voice, nullptr, 0.0f, false});
}

bool Mixer::IsPlaying(VoiceId voice) {
    DrainReports();
    return liveVoices_.contains(voice);
}

void Mixer::SetMasterVolume(float volume) {
    masterVolume_.store(sanitizeVolume(volume), std::memory_order_relaxed);
}

void Mixer::Queue(Command command) {
    std::lock_guard lock(exchangeMutex_);
    queued_.push_back(std::move(command));
}

void Mixer::DrainReports() {
    {
        std::lock_guard lock(exchangeMutex_);
        std::swap(reported_, drained_);
    }
    for (const Ended& ended : drained_) liveVoices_.erase(ended.voice);
    drained_.clear();  // the last reference to a dropped clip's samples goes here
}

// ---- audio thread

void Mixer::Mix(std::span<float> stereoOut) {
    TakeCommands();
    ApplyCommands();
    std::fill(stereoOut.begin(), stereoOut.end(), 0.0f);
    for (Voice& voice : voices_) RenderVoice(voice, stereoOut);
    RetireFinishedVoices();
    ApplyMasterAndClip(stereoOut);
    PublishEndedVoices();
}

void Mixer::TakeCommands() {
    if (!exchangeMutex_.try_lock()) return;
    std::swap(queued_, applying_);
    exchangeMutex_.unlock();
}

// Voices that ended in this block are reported at once, or with the next block if the main
// thread holds the lock right now.
void Mixer::PublishEndedVoices() {
    if (unreported_.empty() || !exchangeMutex_.try_lock()) return;
    for (Ended& ended : unreported_) reported_.push_back(std::move(ended));
    exchangeMutex_.unlock();
    unreported_.clear();
}

void Mixer::ApplyCommands() {
    for (Command& command : applying_) {
        if (command.isStop) {
            StopVoice(command.voice);
        } else {
            StartVoice(command);
        }
    }
    applying_.clear();
}

void Mixer::StartVoice(Command& command) {
    if (voices_.size() == kMaxVoices) {
        unreported_.push_back(Ended{voices_.front().id, std::move(voices_.front().clip)});
        voices_.erase(voices_.begin());
    }
    const double step = static_cast<double>(command.clip->sampleRate) / outputRate_;
    voices_.push_back(Voice{command.voice, std::move(command.clip), 0.0, step, command.volume, 1.0f,
                            command.loop, false, false});
}

void Mixer::StopVoice(VoiceId id) {
    auto voice = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (voice != voices_.end()) voice->stopping = true;
}

// Works on local copies of the voice's state: the output floats could alias its fields, which
// would force a reload of each after every store.
void Mixer::RenderVoice(Voice& voice, std::span<float> stereoOut) const {
    const AudioClip::Data& clip = *voice.clip;
    const float* samples = clip.samples.data();
    const auto channels = static_cast<std::size_t>(clip.channels);
    const std::size_t frames = clip.samples.size() / channels;
    const std::size_t right = channels == 2 ? 1 : 0;
    const auto end = static_cast<double>(frames);
    double position = voice.position;
    float fade = voice.fade;
    bool finished = false;
    for (std::size_t out = 0; out + 1 < stereoOut.size() && !finished; out += 2) {
        const auto at = static_cast<std::size_t>(position);
        const std::size_t next = at + 1 < frames ? at + 1 : (voice.loop ? 0 : at);
        const auto frac = static_cast<float>(position - static_cast<double>(at));
        const float* a = samples + at * channels;
        const float* b = samples + next * channels;
        const float gain = voice.volume * fade;
        stereoOut[out] += gain * (a[0] + (b[0] - a[0]) * frac);
        stereoOut[out + 1] += gain * (a[right] + (b[right] - a[right]) * frac);
        position += voice.step;
        if (position >= end) {
            if (voice.loop)
                position = std::fmod(position, end);
            else
                finished = true;
        }
        if (voice.stopping) {
            fade -= stopFadeStep_;
            if (fade <= 0.0f) finished = true;
        }
    }
    voice.position = position;
    voice.fade = fade;
    voice.finished = finished;
}

void Mixer::RetireFinishedVoices() {
    for (Voice& voice : voices_) {
        if (voice.finished) unreported_.push_back(Ended{voice.id, std::move(voice.clip)});
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.finished; });
}

// The master gain moves linearly across the block so that volume changes do not crackle.
void Mixer::ApplyMasterAndClip(std::span<float> stereoOut) {
    const float target = masterVolume();
    const std::size_t frames = stereoOut.size() / 2;
    const float step = frames > 0 ? (target - appliedMaster_) / static_cast<float>(frames) : 0.0f;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float gain = appliedMaster_ + step * static_cast<float>(frame + 1);
        stereoOut[2 * frame] = SoftClip(stereoOut[2 * frame] * gain);
        stereoOut[2 * frame + 1] = SoftClip(stereoOut[2 * frame + 1] * gain);
    }
    appliedMaster_ = target;
}

}  // namespace engine
