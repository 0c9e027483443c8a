// Cost of one audio callback block (512 stereo frames at 48 kHz, 10.7 ms of sound) by number of
// voices, with clips at the device rate and at 44.1 kHz (resampled while mixing).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/audio/Mixer.h"

namespace engine {
namespace {

constexpr int kDeviceRate = 48000;
constexpr std::size_t kBlockFrames = 512;

AudioClip NoiseClip(int rate) {
    std::vector<float> samples(static_cast<std::size_t>(rate) * 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * std::sin(0.01f * static_cast<float>(i));
    return AudioClip(std::move(samples), 1, rate);
}

void MixBlock(benchmark::State& state, int clipRate) {
    Mixer mixer(kDeviceRate);
    const AudioClip clip = NoiseClip(clipRate);
    for (int i = 0; i < state.range(0); ++i) mixer.Play(clip, {.volume = 0.5f, .loop = true});
    std::vector<float> block(kBlockFrames * 2);
    for (auto _ : state) {
        mixer.Mix(block);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kBlockFrames));
}

void BM_MixAtDeviceRate(benchmark::State& state) { MixBlock(state, kDeviceRate); }
void BM_MixResampled(benchmark::State& state) { MixBlock(state, 44100); }

BENCHMARK(BM_MixAtDeviceRate)->Arg(0)->Arg(1)->Arg(8)->Arg(20)->Arg(32);
BENCHMARK(BM_MixResampled)->Arg(1)->Arg(8)->Arg(20)->Arg(32);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
