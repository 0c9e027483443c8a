#pragma once
// The game's one random source. Two forms:
//   Range(float a, float b): uniform float with a <= x <= b (both bounds included);
//   Range(int a, int b):     uniform integer with a <= n < b (b excluded); b <= a gives a.
// Seedable for reproducible runs; tests may install a source that replays fixed draws.
#include <cstdint>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float Range(float min, float max) = 0;
    virtual int Range(int min, int maxExclusive) = 0;
};

// xoshiro128** seeded through splitmix64: fast, small state, good statistics.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed);
    float Range(float min, float max) override;
    int Range(int min, int maxExclusive) override;
    uint32_t NextU32();

private:
    uint32_t state_[4];
};

namespace Random {

float Range(float min, float max);
int Range(int min, int maxExclusive);
void Seed(uint64_t seed);

// Routes every draw to `source` while alive (not owned); restores the previous source afterwards.
class ScopedSource {
public:
    explicit ScopedSource(RandomSource& source);
    ~ScopedSource();
    ScopedSource(const ScopedSource&) = delete;
    ScopedSource& operator=(const ScopedSource&) = delete;

private:
    RandomSource* previous_;
};

}  // namespace Random
}  // namespace engine
