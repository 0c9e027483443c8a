// Cues of the five laptop mini-games.
#include <algorithm>
#include <cmath>
#include <complex>
#include <tuple>
#include <utility>

#include "Cues.h"

namespace soundsynth {
namespace {

// Firing frequency of the race car's engine: 42 to 54 Hz, revving up and back once per loop. Its
// phase is written in closed form, so every harmonic completes whole cycles in one loop.
constexpr double kEngineLoopSeconds = 1.5;
constexpr double kRevRate = kTwoPi / kEngineLoopSeconds;

double engineFiringPhase(double t) { return 48.0 * t - 6.0 * std::sin(kRevRate * t) / kRevRate; }
double engineFiringHz(double t) { return 48.0 - 6.0 * std::cos(kRevRate * t); }

// Exhaust and intake resonances colour the firing harmonics.
double engineResonance(double hz) {
    const auto bump = [hz](double centre, double width) {
        return std::exp(-std::pow((hz - centre) / width, 2));
    };
    return 1.0 + 2.5 * bump(160, 90) + 1.2 * bump(650, 250);
}

// Up to 60 firing harmonics below 3 kHz with fixed random phases. The harmonics come from
// powers of one complex rotation per sample and their weights are refreshed every 64 samples
// (1.5 ms): cheap enough for the build.
Signal engineHarmonics() {
    constexpr int kHarmonics = 60;
    Noise phases(51);
    std::vector<std::complex<double>> offsets(kHarmonics);
    for (auto& offset : offsets) offset = std::polar(1.0, phases.uniform(0, kTwoPi));
    std::vector<double> weights(kHarmonics);
    Signal out(framesFor(kEngineLoopSeconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        if (i % 64 == 0) {
            const double f = engineFiringHz(t);
            for (int k = 1; k <= kHarmonics; ++k)
                weights[k - 1] = k * f < 3000.0 ? engineResonance(k * f) / std::pow(k, 0.7) : 0.0;
        }
        const double p = engineFiringPhase(t);
        const std::complex<double> rotation = std::polar(1.0, kTwoPi * p);
        std::complex<double> harmonic = rotation;
        double v = 0;
        for (int k = 0; k < kHarmonics; ++k, harmonic *= rotation)
            v += weights[k] * (harmonic * offsets[k]).imag();
        const double unevenCylinders = 1.0 + 0.25 * std::sin(kPi * p);  // half order: 36 cycles a loop
        out[i] = static_cast<float>(v * unevenCylinders);
    }
    return out;
}

// Exhaust hiss in bursts, one per firing.
Signal engineExhaust() {
    const double seconds = kEngineLoopSeconds + 0.1;
    Signal hiss = shapedNoise(52, Biquad::lowPass(900), seconds, [](double t) {
        return static_cast<float>(std::pow(0.5 - 0.5 * std::cos(kTwoPi * engineFiringPhase(t)), 6));
    });
    makeLoopable(hiss, 0.1);
    return hiss;
}

// A glottal buzz through three vowel formants: a short "uh".
Signal grunt(double seconds) {
    Signal voice(framesFor(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double t = timeOf(i);
        const double f = 150.0 - 45.0 * t / seconds;
        phase += f / kSampleRate;
        double v = 0;
        for (int n = 1; n * f < 5000.0; ++n) v += std::sin(kTwoPi * n * phase) / std::pow(n, 1.1);
        voice[i] = attackDecay(t, 0.012, 0.06) * gate(t, seconds, 0.001, 0.04) * static_cast<float>(v);
    }
    Biquad f1 = Biquad::bandPass(650, 4), f2 = Biquad::bandPass(1080, 5), f3 = Biquad::bandPass(2450, 7);
    for (float& v : voice) v = f1.process(v) + 0.6f * f2.process(v) + 0.25f * f3.process(v);
    return voice;
}

}  // namespace

// "Pew": a falling tone with a few odd harmonics and a small pop at the muzzle.
Signal shootSound() {
    Signal s(framesFor(0.22));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        phase += (170.0 + 1500.0 * std::exp(-t / 0.035)) / kSampleRate;
        const double v = std::sin(kTwoPi * phase) + 0.3 * std::sin(3 * kTwoPi * phase) +
                         0.12 * std::sin(5 * kTwoPi * phase);
        s[i] = attackDecay(t, 0.0015, 0.055) * static_cast<float>(v);
    }
    mixInto(s, noiseHit(31, Biquad::lowPass(5000), 0.0005, 0.004), 0.0, 0.6f);
    finish(s, 0.7f, 0.001, 0.03);
    return s;
}

// A spring being wound: the pitch climbs while a decaying wobble makes it "boing".
Signal jumpSound() {
    Signal s(framesFor(0.5));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        const double wobble = 1.0 + 0.10 * std::exp(-t / 0.18) * std::sin(kTwoPi * 14.0 * t);
        phase += (150.0 + 370.0 * std::pow(std::min(t / 0.45, 1.0), 0.8)) * wobble / kSampleRate;
        const double twang = 0.3 + 1.5 * std::exp(-t / 0.05);
        const double v =
            std::sin(kTwoPi * phase + twang * std::sin(kTwoPi * phase)) + 0.25 * std::sin(2 * kTwoPi * phase);
        s[i] = attackDecay(t, 0.004, 0.3) * static_cast<float>(v);
    }
    finish(s, 0.7f, 0.002, 0.06);
    return s;
}

// The blade cuts the air (a rising band of noise), scrapes and rings.
Signal swordSplashSound() {
    Signal s = sweptNoise(
        41, 0.3,
        [](Biquad& f, double t) {
            f.setBandPass(600.0 * std::pow(5000.0 / 600.0, std::min(1.0, t / 0.22)), 1.3);
        },
        [](double t) { return window(t, 0.3); });
    mixInto(s, noiseHit(42, Biquad::highPass(6000), 0.002, 0.015), 0.1, 0.4f);
    const std::vector<Partial> blade{{2430, 0.5f, 0.32},  {2433.5, 0.35f, 0.3}, {3910, 0.4f, 0.24},
                                     {5260, 0.35f, 0.18}, {7140, 0.25f, 0.12},  {8630, 0.15f, 0.08}};
    mixInto(s, ring(blade, 0.5, 0.002), 0.1, 0.35f);
    s = withRoom(s, 0.12f, 0.2);
    finish(s, 0.75f, 0.002, 0.05);
    return s;
}

// The race car's engine, a seamless 1.5 s loop.
Signal carVroomSound() {
    Signal s = engineHarmonics();
    const Signal exhaust = engineExhaust();
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.025f * s[i] + 0.6f * exhaust[i];
    finishLoop(s, 0.75f);
    return s;
}

// Impact boom and burst, a second crunch, bent panels ringing, then debris settling.
Signal carCrashSound() {
    Signal s;
    mixInto(s, thump(75, 32, 0.22), 0.0, 1.0f);
    for (auto [seed, at, gain] : {std::tuple{101, 0.0, 1.1f}, std::tuple{102, 0.085, 0.7f}}) {
        const Signal burst = sweptNoise(
            seed, 0.9, [](Biquad& f, double t) { f.setLowPass(600.0 + 7400.0 * std::exp(-t / 0.12), 0.9); },
            [](double t) { return attackDecay(t, 0.002, 0.16); });
        mixInto(s, burst, at, gain);
    }
    const std::vector<Partial> panels{{310, 0.5f, 0.5},   {587, 0.45f, 0.4},   {829, 0.4f, 0.35},
                                      {1290, 0.3f, 0.25}, {1830, 0.25f, 0.18}, {2470, 0.15f, 0.12}};
    mixInto(s, ring(panels, 1.2, 0.002), 0.0, 0.3f);
    Noise debris(103);
    for (int i = 0; i < 28; ++i) {
        const double at = 0.12 + 1.1 * std::pow(debris.uniform(0, 1), 1.6);
        const float gain = 0.25f * static_cast<float>(1.2 - at);
        if (i % 3 == 0) {
            const double hz = debris.uniform(2800, 6500);
            mixInto(s, ring({{hz, 1.0f, debris.uniform(0.015, 0.05)}, {hz * 1.63, 0.5f, 0.02}}, 0.15), at,
                    gain);
        } else {
            const Biquad metal = Biquad::bandPass(debris.uniform(900, 2600), 3.0);
            mixInto(s, noiseHit(104 + i, metal, 0.0005, debris.uniform(0.006, 0.02)), at, 2.0f * gain);
        }
    }
    s = withRoom(s, 0.15f, 0.4);
    s.resize(std::min(s.size(), framesFor(1.8)));
    finish(s, 0.9f, 0.001, 0.15);
    return s;
}

// A blow to the body and a short grunt.
Signal playerShotSound() {
    Signal s;
    mixInto(s, thump(150, 50, 0.06), 0.0, 1.0f);
    mixInto(s, noiseHit(61, Biquad::lowPass(1500), 0.001, 0.03), 0.0, 0.7f);
    mixInto(s, grunt(0.2), 0.015, 0.9f);
    s = withRoom(s, 0.06f, 0.15);
    finish(s, 0.8f, 0.001, 0.05);
    return s;
}

}  // namespace soundsynth
