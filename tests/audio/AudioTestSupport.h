#pragma once
// Shared by the sound tests: synthetic clips and a catcher for the sound layer's log lines.
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"

namespace engine::test {

// A sine of `hz` at amplitude 0.5, `seconds` long.
inline AudioClip SineClip(double seconds, int rate = 44100, int channels = 1, double hz = 440.0) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<float> samples(frames * channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(0.5 * std::sin(2.0 * 3.14159265358979 * hz * (i / channels) / rate));
    }
    return AudioClip(std::move(samples), channels, rate);
}

// Every frame the same value on every channel: makes mixer arithmetic visible.
inline AudioClip ConstantClip(std::size_t frames, float value, int rate, int channels = 1) {
    return AudioClip(std::vector<float>(frames * channels, value), channels, rate);
}

// The platform log's lines written while alive, as "error: ..." or "info: ...".
class LogCatcher {
public:
    LogCatcher() : start_(LogLines().size()) {}
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (size_t i = start_; i < LogLines().size(); ++i)
            out.push_back(std::string(LogLevelName(LogLines()[i].level)) + ": " + LogLines()[i].text);
        return out;
    }

private:
    size_t start_;
};

}  // namespace engine::test
