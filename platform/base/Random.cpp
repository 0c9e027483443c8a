/*
 * Provides a repeatable random generator and free functions that draw from a replaceable current
 * source. A seed is expanded into four state words, NextU32 steps them, and both Range methods
 * shape its output. The free functions go through a pointer that starts at a default generator
 * with a fixed seed and that ScopedSource redirects for its lifetime.
 */
#include "platform/base/Random.h"

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 31, since a shift by 32 is undefined.
uint32_t RotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

SeededRandom::SeededRandom(uint64_t seed) {
    for (int i = 0; i < 4; i += 2) {
        // Each call advances the local seed. The mixing is one-to-one, so two successive outputs
        // differ and the state cannot be all zero, where the generator would stick.
        uint64_t v = SplitMix64(seed);
        state_[i] = static_cast<uint32_t>(v);
        state_[i + 1] = static_cast<uint32_t>(v >> 32);
    }
}

// This is xoshiro128**; the order of the updates matters, as later lines use words changed by
// earlier ones.
uint32_t SeededRandom::NextU32() {
    const uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

float SeededRandom::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    const float unit = static_cast<float>(NextU32() >> 8) / 16777215.0f;
    const float value = min + (max - min) * unit;
    // Rounding in the line above can overshoot max slightly.
    return value > max ? max : value;
}

int SeededRandom::Range(int min, int maxExclusive) {
    // An empty range consumes no random number.
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Lemire's multiply-shift with rejection: unbiased for any span up to 2^32.
    uint64_t product = static_cast<uint64_t>(NextU32()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // Only low values under 2^32 % span are redrawn: for span 6 that is 4. A draw of
        // 0x90000000 times 6 has high word 3, so Range(1, 7) returns 4.
        const uint32_t threshold = static_cast<uint32_t>((uint64_t{1} << 32) % span);
        while (low < threshold) {
            product = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

namespace Random {
namespace {

SeededRandom& DefaultSource() {
    static SeededRandom source(0x5EED5EEDull);
    return source;
}

RandomSource*& CurrentSource() {
    static RandomSource* current = &DefaultSource();
    return current;
}

}  // namespace

float Range(float min, float max) { return CurrentSource()->Range(min, max); }
int Range(int min, int maxExclusive) { return CurrentSource()->Range(min, maxExclusive); }
// Reseeds the default generator only; an active ScopedSource keeps supplying the numbers.
void Seed(uint64_t seed) { DefaultSource() = SeededRandom(seed); }

// Scopes must end in reverse order of creation, and the source must outlive its scope, because
// only its address is kept.
ScopedSource::ScopedSource(RandomSource& source) : previous_(CurrentSource()) { CurrentSource() = &source; }
ScopedSource::~ScopedSource() { CurrentSource() = previous_; }

}  // namespace Random
}  // namespace engine
