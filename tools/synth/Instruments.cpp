/*
 * Turns a note request into a mono buffer by picking one recipe per instrument. A recipe builds a
 * raw sound from summed decaying sines, oscillators, filtered noise or a plucked delay line, then
 * shapes it with filters and an envelope. PlayNote is the way in; it chooses the recipe and scales
 * the result by velocity at the end. The caller's Rng is the only state shared between notes:
 * recipes that use noise advance it, so their sound depends on the draws made before them.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace tw::synth {

namespace {

// Additive partials, each with its own exponential decay, the high ones dying first: the simplest
// convincing struck-string and tine sound.
struct Partial {
    double ratio;
    float gain;
    // Time constant in seconds: the partial falls to 1/e, about 37 %, after this long.
    double decay;
};

Mono Partials(double hz, double seconds, const std::vector<Partial>& partials) {
    Mono out(Samples(seconds), 0.0f);
    for (const Partial& p : partials) {
        double f = hz * p.ratio;
        // Partials above 19845 Hz are dropped, because close to half the sample rate they would
        // alias down as false tones.
        if (f > kSampleRate * 0.45) {
            continue;
        }
        double step = f / kSampleRate;
        double k = std::exp(-1.0 / (p.decay * kSampleRate));
        double level = p.gain;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += static_cast<float>(level * std::sin(2.0 * kPi * step * static_cast<double>(i)));
            level *= k;
        }
    }
    return out;
}

// Damps a decaying note once its key is let go.
void Release(Mono& note, double heldSeconds, double releaseSeconds) {
    // The gain is a squared ramp, so halfway through the release a note is already at a quarter.
    // The resize below only shortens: a note that ends earlier keeps its length instead of gaining
    // silence.
    std::size_t start = Samples(heldSeconds);
    std::size_t length = Samples(releaseSeconds);
    for (std::size_t i = start; i < note.size(); ++i) {
        double x = static_cast<double>(i - start) / static_cast<double>(std::max<std::size_t>(1, length));
        note[i] *= static_cast<float>(std::max(0.0, 1.0 - x) * std::max(0.0, 1.0 - x));
    }
    note.resize(std::min(note.size(), start + length));
}

Mono DetunedSaws(double hz, double seconds, double cents, int voices) {
    Mono out(Samples(seconds), 0.0f);
    for (int v = 0; v < voices; ++v) {
        // Voices spread evenly from -cents to +cents: three voices at 9 give -9, 0 and 9. A single
        // voice stays on pitch, which also avoids dividing by zero.
        double spread = voices == 1 ? 0.0 : (2.0 * v / (voices - 1) - 1.0) * cents;
        ToneDef def;
        def.wave = Wave::Saw;
        def.fromHz = def.toHz = hz * std::pow(2.0, spread / 1200.0);
        def.seconds = seconds;
        // Each voice wobbles at its own rate, so the voices drift against each other instead of
        // moving as one.
        def.vibratoHz = 4.6 + 0.3 * v;
        def.vibratoCents = 4.0;
        MixInto(out, Tone(def), 1.0f / static_cast<float>(voices));
    }
    return out;
}

Mono Piano(double hz, double seconds, float velocity, Rng& rng) {
    // Higher notes die sooner: 1.6 s at 220 Hz, about 0.98 s at 880 Hz.
    double decay = 1.6 * std::pow(220.0 / hz, 0.35);
    double bright = 0.5 + 0.5 * velocity;
    Mono note = Partials(hz, seconds + 2.5 * decay,
                         {{1.0, 1.0f, decay},
                          {2.001, 0.45f * static_cast<float>(bright), decay * 0.6},
                          {3.003, 0.22f * static_cast<float>(bright), decay * 0.4},
                          {4.006, 0.12f * static_cast<float>(bright), decay * 0.3},
                          {5.01, 0.06f, decay * 0.2}});
    Mono hammer = Noise(NoiseColour::White, 0.02, rng);
    Filter(hammer, FilterType::BandPass, std::min(hz * 4.0, 6000.0), 1.2);
    ApplyPercussive(hammer, 0.0005, 0.005);
    MixInto(note, hammer, 0.3f * velocity);
    // Runs after the hammer is mixed in, so both share the 3 ms attack. The 10 s decay barely
    // matters beside the partials' own.
    ApplyPercussive(note, 0.003, 10.0);
    Release(note, seconds, 0.35);
    return note;
}

Mono EPiano(double hz, double seconds, float velocity) {
    ToneDef def;
    def.fromHz = def.toHz = hz;
    def.seconds = seconds + 1.2;
    def.fmRatio = 1.0;
    def.fmIndex = 1.2 + 1.5 * velocity;
    // The modulation fades much faster than the loudness, so the note starts bright and mellows as
    // it rings.
    def.fmDecay = 0.35;
    Mono note = Tone(def);
    ApplyPercussive(note, 0.004, 1.8 * std::pow(220.0 / hz, 0.3));
    Release(note, seconds, 0.6);
    return note;
}

Mono MusicBox(double hz, double seconds) {
    // No key release here: the note rings 1.6 s past its hold, and the final fade takes what is
    // left to silence.
    Mono note = Partials(hz, std::max(seconds, 0.1) + 1.6,
                         {{1.0, 1.0f, 1.2}, {2.0, 0.18f, 0.5}, {5.4, 0.22f, 0.12}, {8.9, 0.08f, 0.05}});
    ApplyPercussive(note, 0.0015, 30.0);
    FadeEdges(note, 0.0, 0.2);
    return note;
}

Mono Harp(double hz, double seconds, float velocity, Rng& rng) {
    // The delay line holds one cycle, 100 samples at 440 Hz. At least two keep the modulo below
    // valid.
    std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(kSampleRate / hz)));
    Mono line = Noise(NoiseColour::White, Seconds(period), rng);
    OnePoleLowPass(line, 1500.0 + 3000.0 * velocity);
    Mono note(Samples(seconds + 2.5), 0.0f);
    std::size_t pos = 0;
    float previous = 0.0f;
    // A gentle loss per pass keeps low strings ringing longer than high ones, as real strings do.
    float loss = static_cast<float>(std::pow(0.5, 1.0 / (hz * 1.2)));
    // Each pass plays a stored sample and writes back its average with the one before, a low pass
    // that dulls the string as it rings. The loss alone halves the level every 1.2 s at any pitch;
    // high notes fade faster because they are averaged more often per second.
    for (float& s : note) {
        float current = line[pos];
        float averaged = 0.5f * (current + previous) * loss;
        previous = current;
        line[pos] = averaged;
        s = current;
        pos = (pos + 1) % period;
    }
    // Averaging leaves a constant offset in the noise untouched, so the high pass removes it.
    Filter(note, FilterType::HighPass, 40.0);
    FadeEdges(note, 0.002, 0.05);
    Release(note, seconds + 0.8, 1.2);
    return note;
}

Mono Pad(double hz, double seconds) {
    Mono note = DetunedSaws(hz, seconds + 1.8, 9.0, 3);
    Filter(note, FilterType::LowPass, std::min(hz * 3.0, 2200.0), 0.6);
    // The 1.8 s release equals the extra length rendered above, so it starts exactly when the hold
    // ends. Change both together; Strings, Flute and Bass pair theirs the same way.
    ApplyAdsr(note, {1.2, 0.8, 0.8f, 1.8});
    return note;
}

Mono Strings(double hz, double seconds) {
    Mono note = DetunedSaws(hz, seconds + 0.9, 12.0, 4);
    Filter(note, FilterType::LowPass, std::min(hz * 5.0, 3200.0), 0.7);
    Filter(note, FilterType::HighPass, 90.0);
    ApplyAdsr(note, {0.35, 0.3, 0.85f, 0.9});
    return note;
}

Mono Flute(double hz, double seconds, Rng& rng) {
    ToneDef def;
    def.fromHz = def.toHz = hz;
    def.seconds = seconds + 0.25;
    def.vibratoHz = 5.0;
    def.vibratoCents = 10.0;
    Mono note = Tone(def);
    // Reusing def gives the octave layer the same length and vibrato as the fundamental.
    def.wave = Wave::Triangle;
    def.fromHz = def.toHz = hz * 2.0;
    MixInto(note, Tone(def), 0.12f);
    Mono breath = Noise(NoiseColour::White, def.seconds, rng);
    Filter(breath, FilterType::BandPass, hz * 2.0, 2.0);
    MixInto(note, breath, 0.25f);
    ApplyAdsr(note, {0.09, 0.15, 0.85f, 0.25});
    return note;
}

Mono Bass(double hz, double seconds) {
    ToneDef def;
    def.fromHz = def.toHz = hz;
    def.seconds = seconds + 0.4;
    Mono note = Tone(def);
    def.wave = Wave::Triangle;
    def.fromHz = def.toHz = hz * 2.0;
    MixInto(note, Tone(def), 0.18f);
    ApplyAdsr(note, {0.01, 0.6, 0.65f, 0.4});
    return note;
}

Mono Bell(double hz, double seconds) {
    ToneDef def;
    def.fromHz = def.toHz = hz;
    def.seconds = seconds + 3.0;
    // A ratio that is not whole puts the first sidebands at 2.5 and 4.5 times the pitch, off the
    // harmonic series.
    def.fmRatio = 3.5;
    def.fmIndex = 2.5;
    def.fmDecay = 0.8;
    Mono note = Tone(def);
    ApplyPercussive(note, 0.002, 1.4);
    FadeEdges(note, 0.0, 0.3);
    return note;
}

// The length is fixed, as a struck drum has no hold. Both tones sag in pitch: at 100 Hz one glides
// from 106 to 100, the other from 160 to 150.
Mono Timpani(double hz, float velocity, Rng& rng) {
    ToneDef def;
    def.fromHz = hz * 1.06;
    def.toHz = hz;
    def.seconds = 2.2;
    Mono note = Tone(def);
    def.fromHz = hz * 1.6;
    def.toHz = hz * 1.5;
    MixInto(note, Tone(def), 0.3f);
    ApplyPercussive(note, 0.002, 0.7);
    Mono skin = Noise(NoiseColour::Pink, 0.2, rng);
    Filter(skin, FilterType::LowPass, 700.0);
    ApplyPercussive(skin, 0.001, 0.04);
    // PlayNote scales by velocity again, so the skin noise follows its square: at 0.5 the drum
    // tone halves but the skin drops to a quarter. Piano's hammer does the same.
    MixInto(note, skin, 0.6f * velocity);
    FadeEdges(note, 0.0, 0.2);
    return note;
}

Mono FrameDrum(double hz, Rng& rng) {
    ToneDef def;
    def.fromHz = hz * 1.5;
    def.toHz = hz;
    def.seconds = 0.8;
    Mono note = Tone(def);
    ApplyPercussive(note, 0.002, 0.22);
    Mono skin = Noise(NoiseColour::Pink, 0.15, rng);
    Filter(skin, FilterType::BandPass, 400.0, 0.8);
    // The skin dies in a fraction of the tone's 0.22 s, leaving a short slap at the front.
    ApplyPercussive(skin, 0.001, 0.03);
    MixInto(note, skin, 0.5f);
    FadeEdges(note, 0.0, 0.1);
    return note;
}

Mono Rim(Rng& rng) {
    Mono note = Noise(NoiseColour::White, 0.08, rng);
    Filter(note, FilterType::BandPass, 1800.0, 4.0);
    ToneDef def;
    def.fromHz = def.toHz = 820.0;
    def.seconds = 0.08;
    MixInto(note, Tone(def), 0.3f);
    ApplyPercussive(note, 0.0005, 0.012);
    return note;
}

Mono Shaker(Rng& rng) {
    Mono note = Noise(NoiseColour::White, 0.12, rng);
    Filter(note, FilterType::HighPass, 5000.0);
    // Attack and decay fill the first 50 ms and the release starts at 60 ms, so the sustain lasts
    // only 10 ms.
    ApplyAdsr(note, {0.02, 0.03, 0.3f, 0.06});
    return note;
}

}  // namespace

// Pitch must be above zero, since several recipes divide by it. Timpani and FrameDrum ignore the
// hold; Rim and Shaker ignore pitch as well.
Mono PlayNote(Instrument instrument, double hz, double seconds, float velocity, Rng& rng) {
    Mono note;
    switch (instrument) {
        case Instrument::Piano:
            note = Piano(hz, seconds, velocity, rng);
            break;
        case Instrument::EPiano:
            note = EPiano(hz, seconds, velocity);
            break;
        case Instrument::MusicBox:
            note = MusicBox(hz, seconds);
            break;
        case Instrument::Harp:
            note = Harp(hz, seconds, velocity, rng);
            break;
        case Instrument::Pad:
            note = Pad(hz, seconds);
            break;
        case Instrument::Strings:
            note = Strings(hz, seconds);
            break;
        case Instrument::Flute:
            note = Flute(hz, seconds, rng);
            break;
        case Instrument::Bass:
            note = Bass(hz, seconds);
            break;
        case Instrument::Bell:
            note = Bell(hz, seconds);
            break;
        case Instrument::Timpani:
            note = Timpani(hz, velocity, rng);
            break;
        case Instrument::FrameDrum:
            note = FrameDrum(hz, rng);
            break;
        case Instrument::Rim:
            note = Rim(rng);
            break;
        case Instrument::Shaker:
            note = Shaker(rng);
            break;
    }
    Scale(note, velocity);
    return note;
}

}  // namespace tw::synth
