#pragma once
// A decoded sound: interleaved float PCM (-1..1) at the rate it was authored in. Copies are cheap
// and share the samples, so a clip may be dropped while one of its voices still plays.
// Resampling to the device rate happens at mix time.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioClip {
public:
    // The empty clip: no frames, length 0. Loaders return it for missing or damaged files.
    AudioClip() = default;
    // channels must be 1 or 2 and sampleRate positive; otherwise the clip is empty.
    // A trailing partial frame is dropped.
    AudioClip(std::vector<float> interleavedSamples, int channels, int sampleRate);

    bool isEmpty() const { return frameCount() == 0; }
    int channels() const;
    int sampleRate() const;
    std::size_t frameCount() const;
    double lengthSeconds() const;
    std::span<const float> samples() const;  // frameCount() * channels() values

    struct Data {
        std::vector<float> samples;
        int channels = 1;
        int sampleRate = 44100;
    };
    // Shared with the mixer, which keeps the samples alive while a voice reads them.
    const std::shared_ptr<const Data>& data() const { return data_; }

private:
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
