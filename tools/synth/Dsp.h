// Signal building blocks for the clip recipes: buffers, a seeded noise source, oscillators,
// envelopes, filters, echo and reverb. Everything runs at kSampleRate on float buffers in the range
// -1 to 1; nothing here touches files. Deterministic: the only randomness comes from Rng.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tw::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
    Mono left;
    Mono right;
};

// Number of samples in `seconds` of sound (rounded to the nearest sample).
std::size_t Samples(double seconds);
// Length of `samples` samples in seconds.
double Seconds(std::size_t samples);
// A silent buffer `seconds` long.
Mono Silence(double seconds);
// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
double MidiToHz(double midi);
// Amplitude factor of a level in decibels.
float DbToGain(double db);

// xorshift64* generator: the same seed gives the same noise on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed);
    // Seed derived from a text (FNV-1a), so each clip owns a stream independent of render order.
    static Rng FromName(std::string_view name);
    std::uint32_t Next();
    // Uniform in [0, 1).
    float Uniform();
    // Uniform in [lo, hi).
    float Range(float lo, float hi);
    // Uniform in [-1, 1).
    float Bipolar();

private:
    std::uint64_t state;
};

enum class Wave { Sine, Triangle, Saw, Square };
enum class NoiseColour { White, Pink, Brown };

// One band-limited cycle value of `wave` at `phase` (in cycles, any real number). `phaseStep` is the
// phase advance per sample; it softens the saw and square edges (polyBLEP) to keep aliasing down.
float Oscillator(Wave wave, double phase, double phaseStep);

// An oscillator whose frequency glides exponentially from `fromHz` to `toHz` over `seconds`.
// `fmRatio` and `fmIndex` add a sine modulator at fmRatio x the carrier (index in radians,
// decaying with time constant `fmDecay` seconds; 0 keeps it constant).
struct ToneDef {
    Wave wave = Wave::Sine;
    double fromHz = 440.0;
    double toHz = 440.0;
    double seconds = 1.0;
    double fmRatio = 0.0;
    double fmIndex = 0.0;
    double fmDecay = 0.0;
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
};
Mono Tone(const ToneDef& def);

// Noise of the given colour, `seconds` long, each colour scaled to a similar loudness.
Mono Noise(NoiseColour colour, double seconds, Rng& rng);

// Attack, decay, sustain level, release; the release starts at `length - release`.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    float sustain = 0.7f;
    double release = 0.1;
};
void ApplyAdsr(Mono& buffer, const Adsr& env);
// Linear attack, then an exponential decay with time constant `decay` seconds.
void ApplyPercussive(Mono& buffer, double attack, double decay);
// Short linear fades at both ends, which keep a clip from clicking when it starts or stops.
void FadeEdges(Mono& buffer, double fadeIn, double fadeOut);
// Multiplies by a linear ramp through the given (seconds, gain) points; gain holds past the last.
void ApplyCurve(Mono& buffer, const std::vector<std::pair<double, float>>& points);

enum class FilterType { LowPass, HighPass, BandPass };

// RBJ biquad. Cutoff in Hz, q around 0.707 for a flat response.
class Biquad {
public:
    Biquad(FilterType type, double cutoffHz, double q);
    void Set(FilterType type, double cutoffHz, double q);
    float Process(float x);

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

void Filter(Mono& buffer, FilterType type, double cutoffHz, double q = 0.707);
// The cutoff glides exponentially from `fromHz` to `toHz` over the buffer's length.
void FilterSweep(Mono& buffer, FilterType type, double fromHz, double toHz, double q = 0.707);
// Gentle one-pole low pass, for darkening without resonance.
void OnePoleLowPass(Mono& buffer, double cutoffHz);

// Adds `source` x gain into `target` starting at `atSeconds`, growing the target if needed.
void MixInto(Mono& target, const Mono& source, float gain, double atSeconds = 0.0);
void Scale(Mono& buffer, float gain);
float Peak(const Mono& buffer);
float Rms(const Mono& buffer);
// Soft saturation that keeps small signals nearly linear; `drive` 1 is mild.
void Saturate(Mono& buffer, float drive);

// Feedback echo: `delaySeconds` between repeats, `feedback` 0 to 0.9, `wet` gain of the repeats.
void Echo(Mono& buffer, double delaySeconds, float feedback, float wet);

// Schroeder-Moorer reverb (eight combs, four all-passes per side). `room` 0 to 1 sets the tail
// length, `damp` 0 to 1 darkens it, `wet` is the tail's gain. The dry signal is kept.
struct ReverbDef {
    float room = 0.7f;
    float damp = 0.4f;
    float wet = 0.3f;
    float width = 1.0f;
};
Stereo Reverb(const Stereo& input, const ReverbDef& def);
Mono ReverbMono(const Mono& input, const ReverbDef& def);

// Equal-power pan of a mono source: -1 left, 0 centre, 1 right.
void PanInto(Stereo& target, const Mono& source, float gain, float pan, double atSeconds = 0.0);
void ResizeStereo(Stereo& target, std::size_t samples);

// Makes a seamless loop `loopSeconds` long from a buffer rendered longer than that: whatever lies
// beyond the loop length (echo and reverb tails) is added onto the loop's start, which is what a
// listener hears there from the second time round.
void FoldTail(Mono& buffer, double loopSeconds);
// Makes a seamless loop from a steady texture rendered `crossfadeSeconds` longer than the loop:
// the surplus end is cross-faded (equal power) into the start and then cut off.
void CrossfadeLoop(Mono& buffer, double crossfadeSeconds);

}  // namespace tw::synth
