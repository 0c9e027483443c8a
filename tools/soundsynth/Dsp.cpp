/*
 * Synthesises mono sample buffers and readies them for playback. Noise and Oscillator give raw
 * samples, Biquad colours them and the envelope functions shape them over time; ring, noiseHit and
 * thump bundle these steps into ready layers. mixInto adds layers into one buffer, and withRoom
 * returns a longer copy with a reverb tail. Level comes last: finish closes a one-shot, finishLoop
 * a loop, whose ends makeLoopable may have blended first. Filters, oscillators and delay lines
 * carry state from one sample to the next, so samples must pass through them in order.
 */
#include "Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundsynth {

// Rounds to the nearest frame, so 0.0005 s (22.05 frames) gives 22. Negative times become 0, which
// keeps the unsigned cast from wrapping.
std::size_t framesFor(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

// ---- noise and oscillators

std::uint64_t Noise::next() {
    // Only this addition changes the state; the lines below scramble a copy. Unsigned wraparound
    // is part of the algorithm, and any seed works, 0 included.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Noise::uniform(double lo, double hi) {
    // The top 53 bits fill a double's precision exactly; scaled by 2^-53 they give a fraction from
    // 0 up to but not including 1.
    return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53;
}

float Noise::white() { return static_cast<float>(uniform(-1.0, 1.0)); }

// Adding up phase, rather than computing sin(2 pi hz t), keeps the wave continuous when hz changes
// between calls, as it does in sweep.
float Oscillator::sine(double hz) {
    const float value = static_cast<float>(std::sin(kTwoPi * phase_));
    phase_ += hz / kSampleRate;
    return value;
}

// ---- filters

Biquad Biquad::lowPass(double hz, double q) {
    Biquad f;
    f.setLowPass(hz, q);
    return f;
}

Biquad Biquad::highPass(double hz, double q) {
    Biquad f;
    f.setHighPass(hz, q);
    return f;
}

Biquad Biquad::bandPass(double hz, double q) {
    Biquad f;
    f.setBandPass(hz, q);
    return f;
}

namespace {

struct Angle {
    double cosine, alpha;
};

Angle angleFor(double hz, double q) {
    // The clamp to 10..19845 Hz keeps the angle strictly between 0 and pi, so alpha stays positive
    // for a positive q even if a sweep leaves the usable range.
    const double w = kTwoPi * std::clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

void Biquad::setLowPass(double hz, double q) {
    const auto [c, alpha] = angleFor(hz, q);
    setCoefficients((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setHighPass(double hz, double q) {
    const auto [c, alpha] = angleFor(hz, q);
    setCoefficients((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setBandPass(double hz, double q) {
    const auto [c, alpha] = angleFor(hz, q);
    setCoefficients(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setCoefficients(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing through by a0 makes the leading feedback coefficient 1, which is why process has no
    // a0 term.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

// Transposed direct form II.
float Biquad::process(float x) {
    const double y = b0_ * x + z1_;
    // z1_ has to be updated before z2_, because it needs the z2_ left by the previous sample.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

// ---- envelopes

float decay(double t, double tau) { return t < 0 ? 0.0f : static_cast<float>(std::exp(-t / tau)); }

// The rise reaches 1 exactly where the decay starts from 1, so the two halves join without a step.
// An attack of 0 skips the rise and its division.
float attackDecay(double t, double attack, double tau) {
    if (t < 0) return 0.0f;
    if (t < attack) return static_cast<float>(std::pow(std::sin(0.5 * kPi * t / attack), 2));
    return decay(t - attack, tau);
}

float window(double t, double length) {
    if (t < 0 || t > length) return 0.0f;
    return static_cast<float>(std::pow(std::sin(kPi * t / length), 2));
}

float gate(double t, double length, double attack, double release) {
    if (t < 0 || t > length) return 0.0f;
    const double rise = std::min(1.0, t / attack);
    const double fall = std::min(1.0, (length - t) / release);
    // The lower ramp wins: with length 1.6 and release 0.45, t = 1.375 gives 0.5. If the ramps
    // overlap, the level never reaches 1.
    return static_cast<float>(std::min(rise, fall));
}

// Partials all start at phase 0, so the sum starts at silence. The buffer stops at `seconds`
// however slowly a partial decays; one whose tau equals that length is cut at about 37% of its
// amplitude.
Signal ring(const std::vector<Partial>& partials, double seconds, double attack) {
    Signal out(framesFor(seconds), 0.0f);
    for (const Partial& p : partials) {
        Oscillator osc;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += p.amplitude * attackDecay(timeOf(i), attack, p.tau) * osc.sine(p.hz);
        }
    }
    return out;
}

// Six time constants after the attack the level is about 0.25% of the peak, so the cut leaves
// hardly any step.
Signal noiseHit(std::uint64_t seed, Biquad filter, double attack, double tau) {
    return shapedNoise(seed, filter, attack + 6 * tau, [=](double t) { return attackDecay(t, attack, tau); });
}

// The pitch settles faster than the level fades: for 110 to 70 Hz with tau 0.03, it is down to
// about 85 Hz after 0.021 s.
Signal thump(double fromHz, double toHz, double tau) {
    return sweep(
        6 * tau, [=](double t) { return toHz + (fromHz - toHz) * std::exp(-t / (0.7 * tau)); },
        [=](double t) { return attackDecay(t, 0.002, tau); });
}

// ---- time and space

void mixInto(Signal& dst, const Signal& src, double atSeconds, float gain) {
    const std::size_t start = framesFor(atSeconds);
    // dst only ever grows, so a caller wanting a fixed length must resize afterwards. src must be
    // another signal: growing dst would otherwise move the loop's own bound.
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

namespace {

// Lowpass-damped feedback comb.
class Comb {
public:
    // The delay is in samples and must not be 0, since it sizes the ring buffer that at_ wraps
    // around in.
    Comb(std::size_t delay, float feedback, float damping)
        : buffer_(delay, 0.0f), feedback_(feedback), damping_(damping) {}
    float process(float x) {
        const float out = buffer_[at_];
        // Each trip round the loop is smoothed, so high frequencies die sooner than low ones.
        // Feedback must stay below 1 for the echoes to fade.
        low_ = out * (1 - damping_) + low_ * damping_;
        buffer_[at_] = x + low_ * feedback_;
        at_ = (at_ + 1) % buffer_.size();
        return out;
    }

private:
    std::vector<float> buffer_;
    float feedback_, damping_, low_ = 0;
    std::size_t at_ = 0;
};

// Smears the comb echoes: an input of 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on,
// one delay apart.
class AllPass {
public:
    explicit AllPass(std::size_t delay) : buffer_(delay, 0.0f) {}
    float process(float x) {
        const float delayed = buffer_[at_];
        buffer_[at_] = x + delayed * 0.5f;
        at_ = (at_ + 1) % buffer_.size();
        return delayed - x;
    }

private:
    std::vector<float> buffer_;
    std::size_t at_ = 0;
};

}  // namespace

Signal withRoom(const Signal& dry, float wet, double tailSeconds) {
    // The unequal delays keep the echoes from piling up at one spacing. The shortest, 1116
    // samples, leaves about 25 ms before the room is first heard.
    std::array combs{Comb(1116, 0.80f, 0.25f), Comb(1188, 0.79f, 0.25f), Comb(1277, 0.78f, 0.25f),
                     Comb(1356, 0.77f, 0.25f)};
    std::array allPasses{AllPass(556), AllPass(441)};
    Signal out(dry.size() + framesFor(tailSeconds), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Past the end of the input the filters are fed silence, which lets the stored echoes ring
        // out into the tail.
        const float x = i < dry.size() ? dry[i] : 0.0f;
        float room = 0;
        for (Comb& comb : combs) room += comb.process(x * 0.25f);
        for (AllPass& allPass : allPasses) room = allPass.process(room);
        out[i] = x + wet * room;
    }
    return out;
}

void makeLoopable(Signal& sound, double overlapSeconds) {
    // Capped at half the sound so that the head and the tail being blended never share samples.
    const std::size_t overlap = std::min(framesFor(overlapSeconds), sound.size() / 2);
    const std::size_t length = sound.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        // The squares of the two gains add up to 1, which holds the loudness of unrelated noise
        // steady; linear fades would dip in the middle.
        const double fadeIn = std::sin(0.5 * kPi * (i + 0.5) / overlap);
        const double fadeOut = std::cos(0.5 * kPi * (i + 0.5) / overlap);
        // sound[length] originally followed the last sample kept, and it dominates at i = 0, so
        // the wrap continues the old waveform.
        sound[i] = static_cast<float>(sound[i] * fadeIn + sound[length + i] * fadeOut);
    }
    sound.resize(length);
}

// ---- finishing

namespace {

void removeDc(Signal& sound) {
    Biquad highPass = Biquad::highPass(18.0);
    for (float& s : sound) s = highPass.process(s);
}

void normalizePeak(Signal& sound, float peak) {
    float highest = 0;
    for (float s : sound) highest = std::max(highest, std::fabs(s));
    // Silence has no peak to scale and would divide by zero.
    if (highest <= 0) return;
    for (float& s : sound) s *= peak / highest;
}

void applyFades(Signal& sound, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t in = std::min(framesFor(fadeInSeconds), sound.size());
    const std::size_t out = std::min(framesFor(fadeOutSeconds), sound.size());
    for (std::size_t i = 0; i < in; ++i)
        sound[i] *= static_cast<float>(std::pow(std::sin(0.5 * kPi * i / in), 2));
    for (std::size_t i = 0; i < out; ++i) {
        sound[sound.size() - 1 - i] *= static_cast<float>(std::pow(std::sin(0.5 * kPi * i / out), 2));
    }
}

// Start of the quietest `width` samples of the loop, wrapping around its end.
std::size_t quietestStretch(const Signal& loop, std::size_t width) {
    double energy = 0;
    for (std::size_t i = 0; i < width; ++i) energy += loop[i] * loop[i];
    double quietest = energy;
    std::size_t quietestStart = 0;
    for (std::size_t start = 1; start < loop.size(); ++start) {
        const float leaving = loop[start - 1];
        // Sliding the window by one sample swaps one entering for one leaving value, so the scan
        // stays linear in the loop's length. width must not exceed that length.
        const float entering = loop[(start + width - 1) % loop.size()];
        energy += entering * entering - leaving * leaving;
        if (energy < quietest) quietest = energy, quietestStart = start;
    }
    return quietestStart;
}

// The rising zero crossing nearest to silence within [start, start + width), wrapping.
std::size_t risingZeroCrossing(const Signal& loop, std::size_t start, std::size_t width) {
    std::size_t best = start;
    // Larger than any step in a loop whose peak is below 1, so normalizePeak has to run first.
    // With no crossing found, start itself is returned.
    float bestLevel = 2.0f;
    for (std::size_t k = 0; k < width; ++k) {
        const std::size_t i = (start + k) % loop.size();
        const float before = loop[(i + loop.size() - 1) % loop.size()];
        if (before < 0.0f && loop[i] >= 0.0f && loop[i] - before < bestLevel)
            best = i, bestLevel = loop[i] - before;
    }
    return best;
}

}  // namespace

void finishLoop(Signal& loop, float peak) {
    if (loop.empty()) return;
    // Subtracting one constant leaves the seam intact; a filter starting from rest would treat the
    // first samples differently from the last.
    double mean = 0;
    for (float s : loop) mean += s;
    mean /= static_cast<double>(loop.size());
    for (float& s : loop) s -= static_cast<float>(mean);
    normalizePeak(loop, peak);
    const std::size_t width = std::min(framesFor(0.004), loop.size());
    const std::size_t seam = risingZeroCrossing(loop, quietestStretch(loop, width), width);
    // Rotation keeps every sample's neighbours, counting the wrap, so only the starting point
    // changes.
    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(seam), loop.end());
}

void finish(Signal& sound, float peak, double fadeInSeconds, double fadeOutSeconds) {
    // The filter can change the peak, so it runs before scaling; the fades only lower samples, so
    // they can follow without exceeding `peak`.
    removeDc(sound);
    normalizePeak(sound, peak);
    applyFades(sound, fadeInSeconds, fadeOutSeconds);
}

}  // namespace soundsynth
