#pragma once
// Building blocks of the cue sounds: deterministic noise, oscillator phase, RBJ filters,
// envelopes, placing layers in time, a small room and the finishing pass. Mono, 44.1 kHz.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundsynth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

using Signal = std::vector<float>;

std::size_t framesFor(double seconds);
inline double timeOf(std::size_t frame) { return static_cast<double>(frame) / kSampleRate; }

// White noise from SplitMix64: the same seed gives the same sound on every build.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    float white();  // uniform -1..1
    double uniform(double lo, double hi);

private:
    std::uint64_t next();
    std::uint64_t state_;
};

// Phase in cycles; advance() moves it by one sample of the given frequency and returns sin(2 pi phase).
class Oscillator {
public:
    explicit Oscillator(double startPhase = 0.0) : phase_(startPhase) {}
    float sine(double hz);
    double phase() const { return phase_; }  // cycles, grows without bound

private:
    double phase_;
};

// RBJ cookbook biquad. The set* calls keep the state, so a filter may be swept per sample.
class Biquad {
public:
    static Biquad lowPass(double hz, double q = 0.7071);
    static Biquad highPass(double hz, double q = 0.7071);
    static Biquad bandPass(double hz, double q);  // 0 dB at the centre
    void setLowPass(double hz, double q = 0.7071);
    void setHighPass(double hz, double q = 0.7071);
    void setBandPass(double hz, double q);
    float process(float x);

private:
    void setCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// Envelopes of time t in seconds since a layer began; all are 0 before it.
float decay(double t, double tau);                                   // exp(-t / tau)
float attackDecay(double t, double attack, double tau);              // smooth rise, then exp decay
float window(double t, double length);                               // sin^2 hump over [0, length]
float gate(double t, double length, double attack, double release);  // flat with soft edges

// A single decaying partial: the atom of bells, tines and rings.
struct Partial {
    double hz;
    float amplitude;
    double tau;  // seconds
};
Signal ring(const std::vector<Partial>& partials, double seconds, double attack = 0.001);

// White noise through `filter`, shaped by envelope(t) for t in seconds.
template <class Envelope>
Signal shapedNoise(std::uint64_t seed, Biquad filter, double seconds, Envelope envelope) {
    Noise noise(seed);
    Signal out(framesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = envelope(timeOf(i)) * filter.process(noise.white());
    return out;
}

// White noise through a filter that tune(filter, t) retunes every sample: whooshes and sweeps.
template <class Tune, class Envelope>
Signal sweptNoise(std::uint64_t seed, double seconds, Tune tune, Envelope envelope) {
    Noise noise(seed);
    Biquad filter;
    Signal out(framesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        tune(filter, timeOf(i));
        out[i] = envelope(timeOf(i)) * filter.process(noise.white());
    }
    return out;
}

// A short filtered-noise hit: clacks, knocks, scuffs. Lasts attack + 6 tau.
Signal noiseHit(std::uint64_t seed, Biquad filter, double attack, double tau);

// A sine whose frequency hz(t) and amplitude envelope(t) follow time.
template <class Frequency, class Envelope>
Signal sweep(double seconds, Frequency hz, Envelope envelope) {
    Oscillator osc;
    Signal out(framesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = envelope(timeOf(i)) * osc.sine(hz(timeOf(i)));
    return out;
}

// A body blow: a sine falling from fromHz toward toHz while it decays with tau. Lasts 6 tau.
Signal thump(double fromHz, double toHz, double tau);

// Adds src * gain into dst starting at atSeconds, growing dst as needed.
void mixInto(Signal& dst, const Signal& src, double atSeconds, float gain = 1.0f);

// Schroeder room (four damped combs, two all-passes): a short tail that glues layers together.
// Returns dry + wet * room, tailSeconds longer than the input.
Signal withRoom(const Signal& dry, float wet, double tailSeconds = 0.4);

// Makes the sound repeat seamlessly: the last overlapSeconds are cross-faded into the start and
// cut off, so the end runs on into the beginning.
void makeLoopable(Signal& sound, double overlapSeconds);

// Last step for every one-shot cue: removes DC, scales the peak to `peak` (below full scale),
// and fades in and out so the sound starts and ends at silence.
void finish(Signal& sound, float peak, double fadeInSeconds, double fadeOutSeconds);

// Last step for a seamless loop, which fades would notch at every repeat: removes its mean,
// scales the peak, and turns the loop to begin at a rising zero crossing in its quietest few
// milliseconds, so it starts without a click and its end runs on into its beginning.
void finishLoop(Signal& loop, float peak);

}  // namespace soundsynth
