// Cues of the shops, the message panels and the game's end.
#include <algorithm>
#include <cmath>

#include "Cues.h"

namespace soundsynth {
namespace {

// A band-limited sawtooth (harmonics below 4.5 kHz): the raw stuff of buzzers.
float sawtooth(double phaseCycles, double hz) {
    float sum = 0;
    for (int n = 1; n * hz < 4500.0; ++n) sum += static_cast<float>(std::sin(kTwoPi * n * phaseCycles) / n);
    return sum;
}

// Two sawtooths a semitone apart beat against each other: an unmistakable "no".
Signal buzz(double seconds) {
    Signal out(framesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        out[i] = gate(t, seconds, 0.006, 0.03) * (sawtooth(110.0 * t, 110.0) + sawtooth(116.5 * t, 116.5));
    }
    return out;
}

// A glockenspiel-like note: FM with a bright strike that mellows within a few tens of ms.
Signal chimeNote(double hz) {
    Signal out(framesFor(0.6));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double index = 1.2 * std::exp(-t / 0.06);
        const double fm = std::sin(kTwoPi * hz * t + index * std::sin(kTwoPi * 2.0 * hz * t));
        out[i] = attackDecay(t, 0.003, 0.24) * static_cast<float>(fm);
    }
    mixInto(out, ring({{hz * 4.0, 1.0f, 0.03}}, 0.2), 0.0, 0.12f);
    return out;
}

// A soft square (odd harmonics, gently rolled off), optionally sagging in pitch like a dying battery.
Signal warningBeep(double hz, double seconds, double sag) {
    Signal out(framesFor(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        phase += hz * (1.0 - sag * t / seconds) / kSampleRate;
        float v = 0;
        for (int n = 1; n <= 7; n += 2)
            v += static_cast<float>(std::pow(0.55, (n - 1) / 2) * std::sin(kTwoPi * n * phase) / n);
        out[i] = gate(t, seconds, 0.005, 0.04) * v;
    }
    return out;
}

// A muted trombone note: the mute opens and closes over the note ("wah"); a long last note gets
// vibrato and sinks at its end.
Signal brassNote(double hz, double seconds, bool lastNote) {
    Signal out(framesFor(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double vibrato = lastNote ? 0.013 * std::min(1.0, t / 0.4) * std::sin(kTwoPi * 5.2 * t) : 0.0;
        const double sink = lastNote ? 1.0 - 0.05 * std::max(0.0, (t - 0.55) / (seconds - 0.55)) : 1.0;
        const double f = hz * (1.0 + vibrato) * sink;
        phase += f / kSampleRate;
        const double bright =
            0.2 + 0.5 * gate(t, seconds, std::min(0.25, 0.4 * seconds), std::min(0.45, 0.5 * seconds));
        float v = 0;
        for (int n = 1; n <= 14 && n * f < 8000.0; ++n) {
            v += static_cast<float>(std::pow(bright, n - 1) * std::sin(kTwoPi * n * phase));
        }
        out[i] = gate(t, seconds, 0.03, 0.08) * v;
    }
    return out;
}

}  // namespace

// "Ka": the drawer lever clacks on a wooden body; "ching": the bell; then coins settle.
Signal purchaseSound() {
    Signal s;
    mixInto(s, noiseHit(11, Biquad::bandPass(1900, 1.4), 0.001, 0.012), 0.0, 0.9f);
    mixInto(s, thump(260, 170, 0.02), 0.0, 0.5f);
    mixInto(s, noiseHit(12, Biquad::bandPass(3200, 2.0), 0.001, 0.008), 0.035, 0.6f);
    for (double detune : {0.0, 3.5}) {  // two strikers slightly apart: the bell shimmers
        const double f = 2093.0 + detune;
        mixInto(s, ring({{f, 1.0f, 0.55}, {f * 2.76, 0.4f, 0.22}, {f * 5.4, 0.15f, 0.09}}, 1.0), 0.09, 0.45f);
    }
    Noise coins(13);
    for (int i = 0; i < 7; ++i) {
        const double hz = coins.uniform(4200, 7600);
        const double tau = coins.uniform(0.02, 0.05);
        const double at = 0.14 + 0.05 * i + coins.uniform(0.0, 0.03);
        mixInto(s, ring({{hz, 1.0f, tau}, {hz * 1.47, 0.5f, 0.02}}, 0.25), at, 0.18f * (1.0f - i / 9.0f));
    }
    s = withRoom(s, 0.18f, 0.35);
    finish(s, 0.85f, 0.002, 0.05);
    return s;
}

// A soft tactile click: a tiny damped ring over a muffled knock.
Signal clickSound() {
    Signal s = ring({{2300, 1.0f, 0.004}, {5100, 0.35f, 0.002}}, 0.1, 0.0005);
    mixInto(s, thump(700, 500, 0.008), 0.0, 0.4f);
    mixInto(s, noiseHit(21, Biquad::lowPass(6000), 0.0003, 0.0015), 0.0, 0.5f);
    s.resize(framesFor(0.1));
    finish(s, 0.45f, 0.0005, 0.02);
    return s;
}

// "Eh-eh": two short low buzzes.
Signal notEnoughMoneySound() {
    Signal s;
    mixInto(s, buzz(0.15), 0.0);
    mixInto(s, buzz(0.22), 0.2);
    Biquad soften = Biquad::lowPass(2500);
    for (float& v : s) v = soften.process(v);
    finish(s, 0.65f, 0.002, 0.03);
    return s;
}

// A friendly rising fourth, G5 to C6.
Signal popInfoSound() {
    Signal s;
    mixInto(s, chimeNote(783.99), 0.0);
    mixInto(s, chimeNote(1046.5), 0.11);
    s = withRoom(s, 0.2f, 0.3);
    finish(s, 0.7f, 0.001, 0.08);
    return s;
}

// Three falling beeps, the last one sagging: the battery is running out.
Signal electricityLowSound() {
    Signal s;
    mixInto(s, warningBeep(880.0, 0.15, 0.0), 0.0);
    mixInto(s, warningBeep(659.25, 0.15, 0.0), 0.2);
    mixInto(s, warningBeep(440.0, 0.32, 0.06), 0.4);
    Biquad soften = Biquad::lowPass(3500);
    for (float& v : s) v = soften.process(v);
    s = withRoom(s, 0.1f, 0.2);
    finish(s, 0.65f, 0.002, 0.05);
    return s;
}

// "Wah wah wah waaah": four falling semitones on a muted trombone.
Signal failSound() {
    Signal s;
    mixInto(s, brassNote(392.0, 0.3, false), 0.0);
    mixInto(s, brassNote(369.99, 0.3, false), 0.32);
    mixInto(s, brassNote(349.23, 0.3, false), 0.64);
    mixInto(s, brassNote(329.63, 1.05, true), 0.96);
    s = withRoom(s, 0.2f, 0.3);
    finish(s, 0.8f, 0.003, 0.1);
    return s;
}

}  // namespace soundsynth
