// Cues of the room: the fridge, walking, parcels, food and drink, the body, the bike and bed.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "Cues.h"

namespace soundsynth {
namespace {

// Irregular short noise grains, rateFrom to rateTo per second over the span: the raw crackle of
// tearing cardboard and crunching food, filtered by the caller.
Signal crackle(std::uint64_t seed, double seconds, double rateFrom, double rateTo) {
    Noise noise(seed);
    Signal out(framesFor(seconds), 0.0f);
    double nextGrain = 0;
    std::size_t grainLeft = 0;
    float grainLevel = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        if (t >= nextGrain) {
            const double rate = rateFrom + (rateTo - rateFrom) * t / seconds;
            nextGrain = t + noise.uniform(0.3, 1.7) / rate;
            grainLeft = framesFor(noise.uniform(0.0005, 0.002));
            grainLevel = static_cast<float>(noise.uniform(0.3, 1.0));
        }
        if (grainLeft > 0) {
            out[i] = grainLevel * noise.white();
            --grainLeft;
        }
    }
    return out;
}

Signal footstep(std::uint64_t seed, double heelHz) {
    Signal s;
    mixInto(s, noiseHit(seed, Biquad::lowPass(heelHz), 0.003, 0.028), 0.0, 1.0f);
    mixInto(s, thump(110, 70, 0.03), 0.0, 0.35f);
    mixInto(s, noiseHit(seed + 1, Biquad::bandPass(2000, 0.8), 0.002, 0.018), 0.04, 0.45f);  // toe scuff
    return s;
}

// A strip of tape or cardboard tearing, faster as it goes.
Signal tear(std::uint64_t seed, double seconds, double rateFrom, double rateTo) {
    const Signal grains = crackle(seed, seconds, rateFrom, rateTo);
    Noise hiss(seed + 1);
    Biquad fibre = Biquad::bandPass(2600, 0.7), board = Biquad::bandPass(900, 1.0);
    Signal out(grains.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const float excite = grains[i] + 0.12f * hiss.white();
        out[i] = gate(t, seconds, 0.04, 0.02) * static_cast<float>(0.5 + 0.5 * t / seconds) *
                 (fibre.process(excite) + 0.5f * board.process(grains[i]));
    }
    return out;
}

// One bite: a burst of crackle, bright and dense at first, over a jaw thud.
Signal crunch(std::uint64_t seed) {
    const Signal grains = crackle(seed, 0.16, 900, 200);
    Biquad crisp = Biquad::bandPass(3200, 0.9), body = Biquad::bandPass(1300, 1.2);
    Signal out(grains.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = attackDecay(timeOf(i), 0.002, 0.045) *
                 (crisp.process(grains[i]) + 0.6f * body.process(grains[i]));
    }
    mixInto(out, noiseHit(seed + 1, Biquad::lowPass(250), 0.003, 0.02), 0.0, 0.5f);
    return out;
}

// One swallow: a throat thud and two closing bubbles.
Signal gulp(std::uint64_t seed) {
    Signal s;
    mixInto(s, noiseHit(seed, Biquad::lowPass(220), 0.004, 0.03), 0.0, 0.8f);
    mixInto(s, thump(95, 70, 0.035), 0.0, 0.6f);
    const auto bubble = [](double fromHz, double toHz, double seconds) {
        return sweep(
            seconds, [=](double t) { return fromHz + (toHz - fromHz) * t / seconds; },
            [](double t) { return attackDecay(t, 0.004, 0.03); });
    };
    mixInto(s, bubble(260, 680, 0.09), 0.02, 0.7f);
    mixInto(s, bubble(480, 980, 0.06), 0.06, 0.35f);
    return s;
}

// A music-box tine: strong fundamental, quickly fading overtones.
Signal tine(double hz) {
    return ring({{hz, 1.0f, 0.9}, {hz * 2.0, 0.18f, 0.4}, {hz * 3.01, 0.12f, 0.15}, {hz * 5.8, 0.06f, 0.05}},
                1.1, 0.002);
}

// The bike, repeating every 1.2 s: 25 pawl ticks a second, chain and flywheel swelling with each
// of three pedal strokes.
constexpr double kBikeLoopSeconds = 1.2;

float pedalStroke(double t) { return static_cast<float>(0.5 + 0.5 * std::pow(std::sin(kPi * 2.5 * t), 2)); }

Signal bikeRushes() {
    const double seconds = kBikeLoopSeconds + 0.1;
    Signal chain = shapedNoise(181, Biquad::bandPass(650, 1.2), seconds, pedalStroke);
    const Signal flywheel = shapedNoise(182, Biquad::lowPass(260), seconds, pedalStroke);
    for (std::size_t i = 0; i < chain.size(); ++i) chain[i] = 0.5f * chain[i] + 0.8f * flywheel[i];
    makeLoopable(chain, 0.1);
    return chain;
}

Signal bikeTicks() {
    Signal ticks(framesFor(kBikeLoopSeconds), 0.0f);
    const Signal pawl = ring({{3300, 1.0f, 0.003}, {5200, 0.5f, 0.002}}, 0.02, 0.0003);
    for (int k = 0; k < 30; ++k) mixInto(ticks, pawl, k / 25.0, k % 2 ? 0.75f : 1.0f);
    ticks.resize(framesFor(kBikeLoopSeconds));
    return ticks;
}

}  // namespace

// The seal lets go with a soft suck of air, the door swings to its stop, bottles clink.
Signal openFridgeSound() {
    Signal s = sweptNoise(
        111, 0.13, [](Biquad& f, double t) { f.setBandPass(250.0 + 700.0 * t / 0.13, 2.0); },
        [](double t) { return window(t, 0.13); });
    mixInto(s, thump(120, 80, 0.02), 0.11, 0.45f);
    mixInto(s, noiseHit(112, Biquad::lowPass(450), 0.003, 0.035), 0.16, 0.9f);
    mixInto(s, thump(85, 62, 0.045), 0.16, 0.45f);
    for (auto [at, hz, gain] : {std::tuple{0.2, 2950.0, 0.18f}, std::tuple{0.29, 3420.0, 0.12f}}) {
        mixInto(s, ring({{hz, 1.0f, 0.04}, {hz * 1.52, 0.5f, 0.025}, {hz * 2.2, 0.25f, 0.015}}, 0.2), at,
                gain);
    }
    s = withRoom(s, 0.12f, 0.3);
    finish(s, 0.75f, 0.002, 0.06);
    return s;
}

// Two steps, 0.3 s apart, in a 0.6 s loop that walks on when repeated.
Signal walkSound() {
    Signal s(framesFor(0.6), 0.0f);
    mixInto(s, footstep(71, 700), 0.01, 1.0f);
    mixInto(s, footstep(73, 620), 0.31, 0.85f);
    s.resize(framesFor(0.6));
    finish(s, 0.65f, 0.002, 0.01);
    return s;
}

// Tape torn off in two pulls, the flaps opened, paper rustling.
Signal unpackSound() {
    Signal s;
    mixInto(s, tear(81, 0.18, 120, 250), 0.0, 0.8f);
    mixInto(s, tear(83, 0.42, 180, 600), 0.24, 1.0f);
    for (auto [at, seed] : {std::pair{0.75, 85}, std::pair{0.9, 87}}) {
        mixInto(s, noiseHit(seed, Biquad::lowPass(450), 0.003, 0.03), at, 0.7f);
        mixInto(s, thump(230, 180, 0.03), at, 0.4f);
    }
    mixInto(s, shapedNoise(89, Biquad::bandPass(3500, 0.6), 0.12, [](double t) { return window(t, 0.12); }),
            0.8, 0.3f);
    s = withRoom(s, 0.1f, 0.2);
    finish(s, 0.75f, 0.002, 0.05);
    return s;
}

// Three bites, each a little softer.
Signal eatSound() {
    Signal s;
    mixInto(s, crunch(141), 0.0, 1.0f);
    mixInto(s, crunch(143), 0.27, 0.85f);
    mixInto(s, crunch(145), 0.54, 0.7f);
    s = withRoom(s, 0.08f, 0.15);
    finish(s, 0.75f, 0.001, 0.04);
    return s;
}

// Three gulps.
Signal drinkSound() {
    Signal s;
    mixInto(s, gulp(151), 0.04, 1.0f);
    mixInto(s, gulp(153), 0.36, 0.9f);
    mixInto(s, gulp(155), 0.68, 0.8f);
    finish(s, 0.7f, 0.002, 0.05);
    return s;
}

// A stomach growl: a low wandering buzz, gurgling in and out over a rumble, with a few bubbles.
Signal hungrySound() {
    constexpr double kSeconds = 1.6;
    Signal s(framesFor(kSeconds));
    Noise rumble(91);
    Biquad muffle = Biquad::lowPass(700, 1.2), belly = Biquad::bandPass(160, 1.5);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        const double wander =
            1.0 + 0.18 * std::sin(kTwoPi * 1.3 * t) + 0.1 * std::sin(kTwoPi * 2.9 * t + 1.0);
        phase += 88.0 * wander * (1.0 - 0.15 * std::max(0.0, t - 1.1) / 0.5) / kSampleRate;
        double tone = 0;
        for (int n = 1; n <= 10; ++n) tone += std::sin(kTwoPi * n * phase) / n;
        const double gurgle = 0.55 + 0.45 * std::sin(kTwoPi * 6.5 * t + 2.2 * std::sin(kTwoPi * 1.7 * t));
        const float v =
            muffle.process(static_cast<float>(tone * gurgle)) + 0.8f * belly.process(rumble.white());
        s[i] = gate(t, kSeconds, 0.3, 0.45) * v;
    }
    Noise bubbles(93);
    for (int k = 0; k < 5; ++k) {
        const Signal bubble = sweep(
            0.05, [](double t) { return 160.0 + 220.0 * t / 0.05; },
            [](double t) { return attackDecay(t, 0.004, 0.015); });
        mixInto(s, bubble, bubbles.uniform(0.25, 1.3), 0.25f);
    }
    s.resize(framesFor(kSeconds));
    finish(s, 0.8f, 0.005, 0.1);
    return s;
}

// The exercise bike's freewheel and chain, a seamless 1.2 s loop.
Signal cycleSound() {
    Signal s = bikeRushes();
    const Signal ticks = bikeTicks();
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.6f * s[i] + 0.22f * ticks[i];
    finishLoop(s, 0.6f);
    return s;
}

// A slow music-box phrase settling on the tonic over a soft chord, with a long room.
Signal sleepSound() {
    Signal s;
    const std::pair<double, double> phrase[] = {
        {0.0, 659.25}, {0.4, 587.33}, {0.8, 523.25}, {1.2, 392.0}, {1.7, 523.25}};
    for (auto [at, hz] : phrase) mixInto(s, tine(hz), at, 0.5f);
    for (double hz : {261.63, 329.63, 392.0}) {
        mixInto(s,
                sweep(
                    2.7, [hz](double) { return hz; }, [](double t) { return window(t, 2.7); }),
                0.0, 0.06f);
    }
    s = withRoom(s, 0.35f, 0.8);
    s.resize(std::min(s.size(), framesFor(2.9)));
    finish(s, 0.6f, 0.005, 0.4);
    return s;
}

}  // namespace soundsynth
