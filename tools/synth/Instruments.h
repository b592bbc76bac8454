// The instruments the music and the melodic effects play. Each renders one note: `hz` its pitch,
// `seconds` how long it is held, `velocity` 0 to 1. The returned buffer includes the note's release
// and natural decay, so it is usually longer than `seconds`.
#pragma once

#include "Dsp.h"

namespace tw::synth {

enum class Instrument {
    Piano,      // hammered strings: bright attack, long decay
    EPiano,     // soft FM electric piano, for warm chords
    MusicBox,   // tines: pure tone with a glassy overtone
    Harp,       // plucked string (Karplus-Strong)
    Pad,        // detuned saws behind a low pass, slow swell
    Strings,    // bowed ensemble with vibrato
    Flute,      // breathy sine with delayed vibrato
    Bass,       // round low bass
    Bell,       // FM bell, inharmonic and long
    Timpani,    // tuned low drum
    FrameDrum,  // soft low hand drum
    Rim,        // dry wooden click
    Shaker,     // short noise brush
};

Mono PlayNote(Instrument instrument, double hz, double seconds, float velocity, Rng& rng);

}  // namespace tw::synth
