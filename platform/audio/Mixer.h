#pragma once
// The software mixer behind device outputs, free of any device so that it runs in tests.
//
// Threads: Play/Stop/IsPlaying/SetMasterVolume are main-thread calls; Mix() is the audio thread's.
// The main thread appends commands to a queue under a mutex held for a push_back; Mix() takes that
// mutex only with try_lock (a busy lock leaves the exchange for the next block), so the audio
// thread never waits. The voices themselves belong to the audio thread, which reports voices that
// ended back through the same exchange; IsPlaying() answers from those reports. Samples of ended
// voices are released on the main thread, never in the audio callback.
//
// Cost of Mix(): one linear-interpolation resample and add per voice per frame, then the master
// gain and a soft clipper per sample. No allocation in steady state.
#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_set>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace engine {

// Identity below 0.8, then bends smoothly (matching slope) toward +-0.98, never beyond.
float SoftClip(float sample);

class Mixer {
public:
    static constexpr int kMaxVoices = 32;  // starting one more drops the oldest voice
    static constexpr double kStopFadeSeconds = 0.005;

    explicit Mixer(int outputRate);

    VoiceId Play(const AudioClip& clip, PlayOptions options);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice);
    void SetMasterVolume(float volume);
    float masterVolume() const { return masterVolume_.load(std::memory_order_relaxed); }
    int outputRate() const { return outputRate_; }

    // Fills interleaved stereo float frames (stereoOut.size() / 2 of them) with the sum of all voices.
    void Mix(std::span<float> stereoOut);

private:
    using ClipData = std::shared_ptr<const AudioClip::Data>;
    struct Command {
        bool isStop;
        VoiceId voice;
        ClipData clip;
        float volume;
        bool loop;
    };
    struct Ended {
        VoiceId voice;
        ClipData clip;
    };
    struct Voice {
        VoiceId id;
        ClipData clip;
        double position;  // in clip frames
        double step;      // clip frames per output frame
        float volume;
        float fade;  // 1 until stopped, then falls to 0
        bool loop;
        bool stopping;
        bool finished;
    };

    void Queue(Command command);
    void DrainReports();
    void TakeCommands();
    void PublishEndedVoices();
    void ApplyCommands();
    void StartVoice(Command& command);
    void StopVoice(VoiceId voice);
    void RenderVoice(Voice& voice, std::span<float> stereoOut) const;
    void RetireFinishedVoices();
    void ApplyMasterAndClip(std::span<float> stereoOut);

    const int outputRate_;
    const float stopFadeStep_;
    std::atomic<float> masterVolume_{1.0f};

    std::mutex exchangeMutex_;
    std::vector<Command> queued_;  // guarded by exchangeMutex_
    std::vector<Ended> reported_;  // guarded by exchangeMutex_

    std::unordered_set<VoiceId> liveVoices_;  // main thread
    std::vector<Ended> drained_;              // main thread
    VoiceId lastVoice_ = kNoVoice;            // main thread

    std::vector<Command> applying_;  // audio thread
    std::vector<Voice> voices_;      // audio thread, oldest first
    std::vector<Ended> unreported_;  // audio thread
    float appliedMaster_ = 1.0f;     // audio thread
};

}  // namespace engine
