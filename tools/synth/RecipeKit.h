// Small sound shapes shared by the effect and ambience recipes.
#pragma once

#include "Dsp.h"
#include "Instruments.h"

namespace tw::synth {

// A pitched blip: `wave` gliding from `fromHz` to `toHz`, percussive envelope with time constant
// `decay` seconds.
Mono Blip(Wave wave, double fromHz, double toHz, double seconds, double decay);

// A burst of filtered noise with a percussive envelope.
Mono Burst(NoiseColour colour, double seconds, FilterType type, double cutoffHz, double q, double attack,
           double decay, Rng& rng);

// One note of an instrument, by note name ("C6").
Mono NoteOf(Instrument instrument, const char* pitch, double seconds, float velocity, Rng& rng);

// Filtered noise whose loudness wanders slowly (gusts, rain swells) between `low` and `high`.
void Wander(Mono& buffer, double rateHz, float low, float high, Rng& rng);

// Sprinkles `count` short clicks of `clickSeconds` over the buffer, filtered around `cutoffHz`.
void Crackle(Mono& buffer, int count, double clickSeconds, double cutoffHz, float gainLow, float gainHigh,
             Rng& rng);

// A far-away explosion: low rumble and thump with its echo, `seconds` long.
Mono Boom(double seconds, double thumpHz, double brightness, Rng& rng);

// A gunshot: sharp crack, body and a short tail; `distance` 0 (close) to 1 (far) darkens and softens it.
Mono Shot(double distance, Rng& rng);

}  // namespace tw::synth
