/*
 * Generates and shapes sound in plain float buffers at one fixed sample rate. Tone and Noise make
 * the raw material, envelopes and filters rework it in place, and MixInto and PanInto layer the
 * results, growing the target as needed. Callers give times in seconds, which Samples turns into
 * counts. Reverb returns a longer buffer than it was given, so a loop is trimmed first and then
 * closed with CrossfadeLoop or FoldTail as the last step on its length. Randomness comes from the
 * caller's Rng alone, so the same seed and the same order of calls give the same sound.
 */
#include "Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw::synth {

// Rounds to the nearest sample, because a time such as 0.1 has no exact binary form and truncating
// could lose one. Negative times give 0.
std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

double Seconds(std::size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

Mono Silence(double seconds) {
    return Mono(Samples(seconds), 0.0f);
}

// Note 69 is 440 Hz and twelve steps double the pitch, so 81 gives 880 and 57 gives 220.
double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Amplitude, not power: -20 dB gives 0.1 and -6 dB about 0.5.
float DbToGain(double db) {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

// A zero state would stay zero through the shifts in Next and return 0 forever, so a zero seed is
// replaced.
Rng::Rng(std::uint64_t seed) : state(seed ? seed : 0x9E3779B97F4A7C15ull) {}

Rng Rng::FromName(std::string_view name) {
    std::uint64_t hash = 1469598103934665603ull;
    for (char c : name) {
        // The cast gives bytes above 127 the same value whether or not char is signed, so a name
        // yields the same seed on each platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return Rng(hash);
}

std::uint32_t Rng::Next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    // The multiplication scrambles the output alone and is not stored; the upper 32 bits are
    // returned.
    return static_cast<std::uint32_t>((state * 2685821657736338717ull) >> 32);
}

float Rng::Uniform() {
    // A float holds 24 bits exactly, so the result stays below 1. Converting all 32 bits could
    // round up to 1.0 and break callers that count on the open upper end.
    return static_cast<float>(Next() >> 8) / 16777216.0f;
}

float Rng::Range(float lo, float hi) {
    return lo + (hi - lo) * Uniform();
}

float Rng::Bipolar() {
    return Uniform() * 2.0f - 1.0f;
}

namespace {

// Residual that rounds off a unit step at phase 0 for a waveform sampled `dt` cycles apart.
double PolyBlep(double t, double dt) {
    // Corrects just one sample step on either side of the jump; elsewhere the residual is 0. It is
    // -1 right at the jump and nears +1 just before it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Oscillator(Wave wave, double phase, double phaseStep) {
    double t = phase - std::floor(phase);
    // The lower limit keeps PolyBlep from dividing by zero, and 0.5 keeps its two correction zones
    // from overlapping.
    double dt = std::clamp(std::abs(phaseStep), 1e-9, 0.5);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2.0 * kPi * t));
        case Wave::Triangle:
            return static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
        case Wave::Saw:
            // The plain saw drops from 1 to -1 at the wrap. At t = 0 this gives -1 + 1 = 0, the
            // middle of the drop, which softens the aliasing of a hard edge.
            return static_cast<float>(2.0 * t - 1.0 - PolyBlep(t, dt));
        case Wave::Square: {
            double v = t < 0.5 ? 1.0 : -1.0;
            v += PolyBlep(t, dt);
            // The square also jumps down at half a cycle. Shifting the phase by 0.5 moves that
            // jump to 0, so the same residual serves with the opposite sign.
            double shifted = t + 0.5;
            v -= PolyBlep(shifted - std::floor(shifted), dt);
            return static_cast<float>(v);
        }
    }
    return 0.0f;
}

// Adds up the phase step by step instead of computing it from hz * t, which would jump as soon as
// the pitch moves. The glide goes by equal ratios: 100 to 400 Hz passes 200 halfway. Both
// frequencies must be above 0.
Mono Tone(const ToneDef& def) {
    Mono out(Samples(def.seconds));
    double phase = 0.0;
    double modPhase = 0.0;
    double ratio = def.toHz / def.fromHz;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Seconds(i);
        double hz = def.fromHz * std::pow(ratio, t / def.seconds);
        if (def.vibratoHz > 0.0) {
            // 1200 cents make an octave, so 60 cents swing the pitch by about 3.5 percent each
            // way.
            hz *= std::pow(2.0, def.vibratoCents / 1200.0 * std::sin(2.0 * kPi * def.vibratoHz * t));
        }
        double step = hz / kSampleRate;
        double offset = 0.0;
        if (def.fmRatio > 0.0) {
            double index = def.fmIndex * (def.fmDecay > 0.0 ? std::exp(-t / def.fmDecay) : 1.0);
            // The index is in radians while phase counts whole cycles, hence the division by 2 pi.
            offset = index * std::sin(2.0 * kPi * modPhase) / (2.0 * kPi);
            modPhase += step * def.fmRatio;
        }
        out[i] = Oscillator(def.wave, phase + offset, step);
        phase += step;
    }
    return out;
}

Mono Noise(NoiseColour colour, double seconds, Rng& rng) {
    Mono out(Samples(seconds));
    // Paul Kellet's pink filter state, and the leaky integrator for brown.
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0, brown = 0;
    for (float& s : out) {
        // One draw per sample for each colour, so changing the colour leaves the later draws of a
        // recipe as they were.
        double white = rng.Bipolar();
        switch (colour) {
            case NoiseColour::White:
                s = static_cast<float>(white * 0.5);
                break;
            case NoiseColour::Pink: {
                b0 = 0.99886 * b0 + white * 0.0555179;
                b1 = 0.99332 * b1 + white * 0.0750759;
                b2 = 0.96900 * b2 + white * 0.1538520;
                b3 = 0.86650 * b3 + white * 0.3104856;
                b4 = 0.55000 * b4 + white * 0.5329522;
                b5 = -0.7616 * b5 - white * 0.0168980;
                double pink = b0 + b1 + b2 + b3 + b4 + b5 + b6 + white * 0.5362;
                // Set after the sum on purpose: b6 feeds this sample's share into the next one.
                b6 = white * 0.115926;
                s = static_cast<float>(pink * 0.11);
                break;
            }
            case NoiseColour::Brown:
                // The factor 0.998 pulls the running sum back towards 0; without it the level
                // would wander off without limit.
                brown = (brown + 0.02 * white) * 0.998;
                s = static_cast<float>(brown * 2.5);
                break;
        }
    }
    return out;
}

// The release is counted back from the end of the buffer and multiplies whatever level is reached
// there, so a note too short for its attack and decay still fades out. With 1 s and a release of
// 0.3 it starts at 0.7 s. An attack or decay of 0 skips its branch and is not divided by.
void ApplyAdsr(Mono& buffer, const Adsr& env) {
    double length = Seconds(buffer.size());
    double releaseStart = std::max(0.0, length - env.release);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        double t = Seconds(i);
        double level;
        if (t < env.attack) {
            level = t / env.attack;
        } else if (t < env.attack + env.decay) {
            level = 1.0 - (1.0 - env.sustain) * (t - env.attack) / env.decay;
        } else {
            level = env.sustain;
        }
        if (t >= releaseStart && env.release > 0.0) {
            level *= std::max(0.0, 1.0 - (t - releaseStart) / env.release);
        }
        buffer[i] *= static_cast<float>(level);
    }
}

// decay is a time constant, not a length: that long after the attack the level is about 0.37, and
// after three times as long about 0.05. It must be above 0.
void ApplyPercussive(Mono& buffer, double attack, double decay) {
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        double t = Seconds(i);
        double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        buffer[i] *= static_cast<float>(level);
    }
}

// Each fade is capped at the buffer's length, and the outermost sample gets a gain of exactly 0.
// Where the two overlap, their gains multiply.
void FadeEdges(Mono& buffer, double fadeIn, double fadeOut) {
    std::size_t in = std::min(Samples(fadeIn), buffer.size());
    std::size_t out = std::min(Samples(fadeOut), buffer.size());
    for (std::size_t i = 0; i < in; ++i) {
        buffer[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

// Points must be sorted by time, because next only moves forward. The first gain holds before the
// first point and the last one after the end. With {0, 0}, {0.02, 1}, {0.1, 0}, the gain at 0.06 s
// is 0.5. Two points at the same time make a step, and the loop passes both, so the division below
// does not meet a zero span.
void ApplyCurve(Mono& buffer, const std::vector<std::pair<double, float>>& points) {
    if (points.empty()) {
        return;
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        double t = Seconds(i);
        while (next < points.size() && points[next].first <= t) {
            ++next;
        }
        float gain;
        if (next == 0) {
            gain = points.front().second;
        } else if (next == points.size()) {
            gain = points.back().second;
        } else {
            const auto& [t0, g0] = points[next - 1];
            const auto& [t1, g1] = points[next];
            gain = g0 + (g1 - g0) * static_cast<float>((t - t0) / (t1 - t0));
        }
        buffer[i] *= gain;
    }
}

Biquad::Biquad(FilterType type, double cutoffHz, double q) {
    Set(type, cutoffHz, q);
}

// Changes the coefficients but not the stored samples, so a sweep can retune a running filter
// without a break. The cutoff is held between 10 Hz and 45 percent of the sample rate; q must not
// be 0.
void Biquad::Set(FilterType type, double cutoffHz, double q) {
    double w = 2.0 * kPi * std::clamp(cutoffHz, 10.0, kSampleRate * 0.45) / kSampleRate;
    double alpha = std::sin(w) / (2.0 * q);
    double c = std::cos(w);
    double a0 = 1.0 + alpha;
    switch (type) {
        case FilterType::LowPass:
            b0 = (1.0 - c) / 2.0;
            b1 = 1.0 - c;
            b2 = (1.0 - c) / 2.0;
            break;
        case FilterType::HighPass:
            b0 = (1.0 + c) / 2.0;
            b1 = -(1.0 + c);
            b2 = (1.0 + c) / 2.0;
            break;
        case FilterType::BandPass:
            // Gives a gain of 1 at the centre for any q, so a higher q narrows the band without
            // making its centre louder.
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
    }
    // Divided out once here, so Process can leave a0 out for each sample.
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 = -2.0 * c / a0;
    a2 = (1.0 - alpha) / a0;
}

float Biquad::Process(float x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
}

void Filter(Mono& buffer, FilterType type, double cutoffHz, double q) {
    Biquad filter(type, cutoffHz, q);
    for (float& s : buffer) {
        s = filter.Process(s);
    }
}

// The cutoff moves by equal ratios: 500 to 900 Hz passes about 671 halfway. Both ends must be
// above 0.
void FilterSweep(Mono& buffer, FilterType type, double fromHz, double toHz, double q) {
    Biquad filter(type, fromHz, q);
    double ratio = toHz / fromHz;
    double length = std::max<double>(1.0, static_cast<double>(buffer.size()));
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // Recomputing every 32 samples is smooth enough and keeps long sweeps cheap.
        if (i % 32 == 0) {
            filter.Set(type, fromHz * std::pow(ratio, static_cast<double>(i) / length), q);
        }
        buffer[i] = filter.Process(buffer[i]);
    }
}

// A gentler slope than the biquad low-pass, for dulling distant sounds. A lower cutoff brings a
// closer to 1, so more of the previous output is kept.
void OnePoleLowPass(Mono& buffer, double cutoffHz) {
    double a = std::exp(-2.0 * kPi * cutoffHz / kSampleRate);
    double y = 0.0;
    for (float& s : buffer) {
        y = (1.0 - a) * s + a * y;
        s = static_cast<float>(y);
    }
}

// Extends the target with silence where the source reaches past its end and does not shorten it,
// so an empty buffer is a valid start and a recipe with a fixed length has to resize afterwards.
void MixInto(Mono& target, const Mono& source, float gain, double atSeconds) {
    std::size_t start = Samples(atSeconds);
    if (target.size() < start + source.size()) {
        target.resize(start + source.size(), 0.0f);
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[start + i] += source[i] * gain;
    }
}

void Scale(Mono& buffer, float gain) {
    for (float& s : buffer) {
        s *= gain;
    }
}

float Peak(const Mono& buffer) {
    float peak = 0.0f;
    for (float s : buffer) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

float Rms(const Mono& buffer) {
    if (buffer.empty()) {
        return 0.0f;
    }
    double sum = 0.0;
    for (float s : buffer) {
        sum += static_cast<double>(s) * s;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(buffer.size())));
}

void Saturate(Mono& buffer, float drive) {
    // Dividing by this keeps full scale at full scale while quieter parts rise: with a drive of
    // 1.5, 0.5 becomes about 0.70. A drive of 0 would divide by 0.
    float norm = std::tanh(drive);
    for (float& s : buffer) {
        s = std::tanh(s * drive) / norm;
    }
}

void Echo(Mono& buffer, double delaySeconds, float feedback, float wet) {
    std::size_t delay = std::max<std::size_t>(1, Samples(delaySeconds));
    Mono line(delay, 0.0f);
    std::size_t pos = 0;
    for (float& s : buffer) {
        float delayed = line[pos];
        // Stores the dry sample before the echo is added to it, so wet sets the loudness alone and
        // feedback alone decides how long the repeats last. Repeats beyond the end of the buffer
        // are dropped.
        line[pos] = s + delayed * feedback;
        s += delayed * wet;
        pos = (pos + 1) % delay;
    }
}

namespace {

// Delay lengths in samples. They differ so that the repeats of the lines do not fall together and
// ring as one pitch.
constexpr std::array<int, 8> kCombTuning = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassTuning = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

class ReverbSide {
public:
    // A room from 0 to 1 gives a feedback of 0.7 to 0.98; it has to stay below 1 for the tail to
    // die away. The spread lengthens each line, which makes the two sides sound different.
    ReverbSide(int spread, float room, float damp) : feedback(room * 0.28f + 0.7f), damping(damp * 0.4f) {
        for (std::size_t i = 0; i < kCombTuning.size(); ++i) {
            combs[i].assign(static_cast<std::size_t>(kCombTuning[i] + spread), 0.0f);
        }
        for (std::size_t i = 0; i < kAllPassTuning.size(); ++i) {
            allPasses[i].assign(static_cast<std::size_t>(kAllPassTuning[i] + spread), 0.0f);
        }
    }

    float Process(float input) {
        float out = 0.0f;
        for (std::size_t i = 0; i < combs.size(); ++i) {
            Mono& line = combs[i];
            std::size_t& pos = combPos[i];
            float y = line[pos];
            // A low-pass inside the feedback path: high frequencies lose more on each pass, so the
            // tail grows duller as it fades.
            combStore[i] = y * (1.0f - damping) + combStore[i] * damping;
            line[pos] = input + combStore[i] * feedback;
            pos = (pos + 1) % line.size();
            out += y;
        }
        // The combs run side by side and are summed; these run one after another and smear the sum
        // into a denser tail.
        for (std::size_t i = 0; i < allPasses.size(); ++i) {
            Mono& line = allPasses[i];
            std::size_t& pos = allPassPos[i];
            float buffered = line[pos];
            line[pos] = out + buffered * 0.5f;
            out = buffered - out;
            pos = (pos + 1) % line.size();
        }
        return out;
    }

private:
    float feedback;
    float damping;
    std::array<Mono, 8> combs;
    std::array<float, 8> combStore{};
    std::array<std::size_t, 8> combPos{};
    std::array<Mono, 4> allPasses;
    std::array<std::size_t, 4> allPassPos{};
};

}  // namespace

Stereo Reverb(const Stereo& input, const ReverbDef& def) {
    ReverbSide left(0, def.room, def.damp);
    ReverbSide right(kStereoSpread, def.room, def.damp);
    // The tail needs room after the last input sample: about the comb feedback's decay time.
    std::size_t tail = Samples(0.5 + 3.0 * def.room);
    std::size_t length = std::max(input.left.size(), input.right.size()) + tail;
    Stereo out;
    out.left.assign(length, 0.0f);
    out.right.assign(length, 0.0f);
    // A width of 1 keeps each side's reverb to itself, with wet2 at 0. A width of 0 gives both
    // sides half of each, so the reverb becomes mono.
    float wet1 = def.wet * (def.width / 2.0f + 0.5f);
    float wet2 = def.wet * ((1.0f - def.width) / 2.0f);
    for (std::size_t i = 0; i < length; ++i) {
        float l = i < input.left.size() ? input.left[i] : 0.0f;
        float r = i < input.right.size() ? input.right[i] : 0.0f;
        // Both sides get the same input, so the stereo image of the reverb comes from the spread
        // alone. The small factor makes up for eight summed combs with high feedback.
        float feed = (l + r) * 0.015f;
        float outL = left.Process(feed);
        float outR = right.Process(feed);
        out.left[i] = l + outL * wet1 + outR * wet2;
        out.right[i] = r + outR * wet1 + outL * wet2;
    }
    return out;
}

Mono ReverbMono(const Mono& input, const ReverbDef& def) {
    Stereo out = Reverb(Stereo{input, input}, def);
    Mono mono(out.left.size());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        mono[i] = 0.5f * (out.left[i] + out.right[i]);
    }
    return mono;
}

void ResizeStereo(Stereo& target, std::size_t samples) {
    std::size_t length = std::max({target.left.size(), target.right.size(), samples});
    target.left.resize(length, 0.0f);
    target.right.resize(length, 0.0f);
}

void PanInto(Stereo& target, const Mono& source, float gain, float pan, double atSeconds) {
    // Equal-power panning: in the middle both gains are 0.7071 * 1.4142, about 1, so a centred
    // sound keeps its level. Fully left gives 1.4142 and 0.
    double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
    MixInto(target.left, source, gain * static_cast<float>(std::cos(angle)) * 1.4142f, atSeconds);
    MixInto(target.right, source, gain * static_cast<float>(std::sin(angle)) * 1.4142f, atSeconds);
    // A length of 0 adds nothing; it just pads the shorter side if the two began unequal.
    ResizeStereo(target, 0);
}

void FoldTail(Mono& buffer, double loopSeconds) {
    std::size_t loop = Samples(loopSeconds);
    if (buffer.size() < loop) {
        buffer.resize(loop, 0.0f);
        return;
    }
    for (std::size_t i = loop; i < buffer.size(); ++i) {
        // What rings past the loop is added to its start, as if the previous round were still
        // sounding. The modulo wraps long tails: in a 2 s loop, the sample at 4.5 s lands at 0.5
        // s. loopSeconds must be above 0.
        buffer[(i - loop) % loop] += buffer[i];
    }
    buffer.resize(loop);
}

void CrossfadeLoop(Mono& buffer, double crossfadeSeconds) {
    std::size_t fade = Samples(crossfadeSeconds);
    // A buffer too short to hold two fades is left as it is, at its full length.
    if (fade == 0 || buffer.size() <= 2 * fade) {
        return;
    }
    std::size_t loop = buffer.size() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
        double x = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
        // The squares of the two gains add up to 1, which keeps the loudness of unrelated noise
        // even; straight ramps would dip in the middle.
        float fadeIn = static_cast<float>(std::sin(x * kPi / 2.0));
        float fadeOut = static_cast<float>(std::cos(x * kPi / 2.0));
        // The new head begins as the sound that followed the loop's last sample and turns into the
        // original head by the end of the fade, so jumping back to the start is heard as going on.
        buffer[i] = buffer[i] * fadeIn + buffer[loop + i] * fadeOut;
    }
    buffer.resize(loop);
}

}  // namespace tw::synth
