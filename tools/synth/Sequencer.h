// A small sequencer: songs are tracks of notes placed on a beat grid at a tempo, written in a short
// text notation, rendered through the instruments, a shared reverb and a stereo mix.
//
// Notation for Line(): tokens separated by spaces, each "pitch:beats". A pitch is a note name with
// octave ("C4" is middle C, "F#3", "Bb2"), several joined by '+' for a chord ("C3+E3+G3"), or "r" for
// a rest. The beat count may be left out to repeat the previous one.
#pragma once

#include <string_view>
#include <vector>

#include "Dsp.h"
#include "Instruments.h"

namespace tw::synth {

struct Note {
    double beat = 0.0;   // start, in beats from the song's start
    double beats = 1.0;  // how long the key is held
    double midi = 60.0;
    float velocity = 0.8f;
};

struct Track {
    Instrument instrument = Instrument::Piano;
    float gain = 1.0f;
    float pan = 0.0f;
    std::vector<Note> notes;
};

// How the end of a song meets its start.
enum class SongEnd {
    // Seamless loop: the tails that ring past the last bar are folded onto the first.
    Loop,
    // Played once: the last bar's tails ring out for `tailSeconds`, then a short fade.
    RingOut,
};

struct Song {
    double bpm = 80.0;
    int beatsPerBar = 4;
    int bars = 16;
    SongEnd end = SongEnd::Loop;
    double tailSeconds = 3.0;
    ReverbDef reverb;
    // Small timing and velocity variation, so repeated patterns do not sound mechanical.
    double humanise = 0.006;
    std::vector<Track> tracks;
};

// MIDI number of a note name such as "C4", "F#3" or "Bb2"; aborts on anything else.
int Pitch(std::string_view name);

// Notes of a line in the notation above, starting at `startBeat`.
std::vector<Note> Line(std::string_view text, double startBeat, float velocity = 0.8f);

// The chord's notes played one after another every `stepBeats` for `beats`, cycling up and down
// through `order` (indices into the chord); each note held `holdBeats`.
std::vector<Note> Arpeggio(std::string_view chord, double startBeat, double beats, double stepBeats,
                           const std::vector<int>& order, double holdBeats, float velocity = 0.6f);

// Appends `notes` to `track`, shifted by `offsetBeats`.
void Add(Track& track, const std::vector<Note>& notes, double offsetBeats = 0.0);

// Seconds per beat and the song's length without tails.
double BeatSeconds(const Song& song);
double SongSeconds(const Song& song);

Stereo RenderSong(const Song& song, Rng& rng);

}  // namespace tw::synth
