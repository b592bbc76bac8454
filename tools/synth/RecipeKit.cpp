/*
 * Builds sounds by layering shaped noise and tones into a Mono buffer. Blip and Burst each make
 * one layer, and Crackle, Boom and Shot stack such layers with MixInto before treating the sum.
 * Wander and Crackle change the caller's buffer in place, while the others return a new one.
 * Random values come from the caller's Rng, so adding or reordering calls shifts what later calls
 * draw.
 */
#include "RecipeKit.h"

#include <algorithm>
#include <cmath>

#include "Sequencer.h"

namespace tw::synth {

Mono Blip(Wave wave, double fromHz, double toHz, double seconds, double decay) {
    ToneDef def;
    def.wave = wave;
    def.fromHz = fromHz;
    def.toHz = toHz;
    def.seconds = seconds;
    Mono out = Tone(def);
    ApplyPercussive(out, 0.001, decay);
    // The closing fade is capped at a quarter of the length, so a 0.02 s blip fades over 5 ms
    // instead of 10.
    FadeEdges(out, 0.0, std::min(0.01, seconds / 4.0));
    return out;
}

Mono Burst(NoiseColour colour, double seconds, FilterType type, double cutoffHz, double q, double attack,
           double decay, Rng& rng) {
    Mono out = Noise(colour, seconds, rng);
    Filter(out, type, cutoffHz, q);
    ApplyPercussive(out, attack, decay);
    FadeEdges(out, 0.0, std::min(0.01, seconds / 4.0));
    return out;
}

Mono NoteOf(Instrument instrument, const char* pitch, double seconds, float velocity, Rng& rng) {
    return PlayNote(instrument, MidiToHz(Pitch(pitch)), seconds, velocity, rng);
}

void Wander(Mono& buffer, double rateHz, float low, float high, Rng& rng) {
    // Smoothed random steps: a new target every 1/rate seconds, approached along a cosine.
    std::size_t step = std::max<std::size_t>(1, Samples(1.0 / rateHz));
    float from = rng.Range(low, high);
    float to = rng.Range(low, high);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // The old target becomes the new start, so the gain has no jump between steps; at 2 Hz a
        // step lasts half a second.
        if (i > 0 && i % step == 0) {
            from = to;
            to = rng.Range(low, high);
        }
        double x = static_cast<double>(i % step) / static_cast<double>(step);
        float mix = static_cast<float>(0.5 - 0.5 * std::cos(x * kPi));
        buffer[i] *= from + (to - from) * mix;
    }
}

void Crackle(Mono& buffer, int count, double clickSeconds, double cutoffHz, float gainLow, float gainHigh,
             Rng& rng) {
    double length = Seconds(buffer.size());
    for (int i = 0; i < count; ++i) {
        Mono click = Burst(NoiseColour::White, clickSeconds, FilterType::BandPass,
                           cutoffHz * rng.Range(0.6f, 1.6f), 1.5, 0.0003, clickSeconds / 4.0, rng);
        // Clicks start early enough to end inside the buffer; if it is shorter than a click, they
        // start at 0.
        double at = rng.Range(0.0f, static_cast<float>(std::max(0.0, length - clickSeconds)));
        MixInto(buffer, click, rng.Range(gainLow, gainHigh), at);
    }
    // Mixing can lengthen the buffer, so it is cut back to the length measured at the start.
    buffer.resize(Samples(length));
}

Mono Boom(double seconds, double thumpHz, double brightness, Rng& rng) {
    Mono out = Noise(NoiseColour::Brown, seconds, rng);
    FilterSweep(out, FilterType::LowPass, 400.0 + 1600.0 * brightness, 80.0, 0.8);
    ApplyPercussive(out, 0.004, seconds * 0.28);
    // The thump starts 2.2 times higher: for 50 Hz it falls from 110 to 50.
    Mono thump = Blip(Wave::Sine, thumpHz * 2.2, thumpHz, std::min(seconds, 1.0), 0.25);
    MixInto(out, thump, 0.8f);
    Mono crack = Burst(NoiseColour::White, 0.25, FilterType::LowPass, 1200.0 + 5000.0 * brightness, 0.7,
                       0.0005, 0.03, rng);
    MixInto(out, crack, 0.5f * static_cast<float>(brightness));
    Mono echo = out;
    Echo(echo, 0.23, 0.35, 0.3f);
    OnePoleLowPass(echo, 2500.0);
    FadeEdges(echo, 0.002, seconds * 0.2);
    return echo;
}

// Keep `distance` within 0 to 1: the crack's cutoff falls from 9000 to 1500 Hz over that range and
// would reach zero at 1.2.
Mono Shot(double distance, Rng& rng) {
    double seconds = 0.5 + 0.5 * distance;
    Mono out = Burst(NoiseColour::White, seconds, FilterType::LowPass, 9000.0 - 7500.0 * distance, 0.7,
                     0.0003, 0.012 + 0.02 * distance, rng);
    Mono body = Burst(NoiseColour::Pink, seconds, FilterType::BandPass, 700.0 - 300.0 * distance, 0.9, 0.001,
                      0.05 + 0.05 * distance, rng);
    MixInto(out, body, 1.2f);
    Mono thump = Blip(Wave::Sine, 180.0, 70.0, 0.3, 0.06);
    MixInto(out, thump, 0.6f * static_cast<float>(1.0 - 0.6 * distance));
    // The tail is the shot's report coming back off the land around it.
    Echo(out, 0.11 + 0.1 * distance, 0.3f, 0.35f);
    OnePoleLowPass(out, 8000.0 - 6000.0 * distance);
    FadeEdges(out, 0.0005, seconds * 0.3);
    return out;
}

}  // namespace tw::synth
