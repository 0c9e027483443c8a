/*
 * Holds the samples in one constant block shared by all copies of a clip. An empty or rejected
 * clip has no block, and the accessors then answer with 1 channel, 44100 Hz and no frames.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::vector<float> interleavedSamples, int channels, int sampleRate) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0) return;
    // Seven stereo samples become six, three whole frames.
    interleavedSamples.resize(interleavedSamples.size() - interleavedSamples.size() % channels);
    if (interleavedSamples.empty()) return;
    data_ = std::make_shared<const Data>(Data{std::move(interleavedSamples), channels, sampleRate});
}

int AudioClip::channels() const { return data_ ? data_->channels : 1; }

int AudioClip::sampleRate() const { return data_ ? data_->sampleRate : 44100; }

// 88200 stereo samples are 44100 frames, which at 44100 Hz last one second.
std::size_t AudioClip::frameCount() const { return data_ ? data_->samples.size() / data_->channels : 0; }

double AudioClip::lengthSeconds() const {
    return data_ ? static_cast<double>(frameCount()) / data_->sampleRate : 0.0;
}

std::span<const float> AudioClip::samples() const {
    if (!data_) return {};
    return data_->samples;
}

}  // namespace engine
