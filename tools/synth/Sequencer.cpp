/*
 * Turns text notation into notes and renders them as a stereo song. Line and Arpeggio cut their
 * text with Split, read names with Pitch and return notes timed in beats, which Add appends to a
 * track. RenderSong converts beats to seconds, pans every note into one dry buffer, then applies
 * the reverb once and fits the result to the song's length. Bad notation ends the process with
 * exit code 2.
 */
#include "Sequencer.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tw::synth {

namespace {

// The explicit lengths are needed because a string_view need not end in a null character.
[[noreturn]] void BadNotation(std::string_view what, std::string_view text) {
    std::fprintf(stderr, "tw_synth: bad %.*s \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(text.size()), text.data());
    std::exit(2);
}

// Empty parts are dropped, so double spaces do no harm. The parts point into `text`, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            parts.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

}  // namespace

// Semitones count from C: C4 gives (4 + 1) * 12 + 0 = 60 and Bb2 gives 3 * 12 + 11 - 1 = 46.
int Pitch(std::string_view name) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) {
        BadNotation("pitch", name);
    }
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') {
        BadNotation("pitch", name);
    }
    int semitone = kSemitone[letter - 'A'];
    std::size_t pos = 1;
    if (name[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (name[pos] == 'b') {
        --semitone;
        ++pos;
    }
    std::string octaveText(name.substr(pos));
    char* end = nullptr;
    long octave = std::strtol(octaveText.c_str(), &end, 10);
    // Rejects a missing octave, as in "C#", and trailing characters, as in "C4x".
    if (octaveText.empty() || *end != '\0') {
        BadNotation("pitch", name);
    }
    return static_cast<int>((octave + 1) * 12 + semitone);
}

// The length carries over between tokens, rests included: "C4:2 E4 r:1 G4" starts C4 at 0, E4 at 2
// and G4 at 5.
std::vector<Note> Line(std::string_view text, double startBeat, float velocity) {
    std::vector<Note> notes;
    double beat = startBeat;
    double beats = 1.0;
    for (std::string_view token : Split(text, ' ')) {
        std::size_t colon = token.find(':');
        std::string_view pitches = token.substr(0, colon);
        if (colon != std::string_view::npos) {
            std::string count(token.substr(colon + 1));
            char* end = nullptr;
            beats = std::strtod(count.c_str(), &end);
            if (count.empty() || *end != '\0' || beats <= 0.0) {
                BadNotation("note length", token);
            }
        }
        if (pitches != "r") {
            for (std::string_view pitch : Split(pitches, '+')) {
                notes.push_back({beat, beats, static_cast<double>(Pitch(pitch)), velocity});
            }
        }
        beat += beats;
    }
    return notes;
}

// `order` and `chord` must not be empty and `stepBeats` must be positive, or the loop cannot work.
std::vector<Note> Arpeggio(std::string_view chord, double startBeat, double beats, double stepBeats,
                           const std::vector<int>& order, double holdBeats, float velocity) {
    std::vector<std::string_view> names = Split(chord, '+');
    std::vector<Note> notes;
    std::size_t step = 0;
    // The margin absorbs rounding: ten steps of 0.1 sum to just under 1.0 and would otherwise add
    // an eleventh note.
    for (double beat = 0.0; beat < beats - 1e-9; beat += stepBeats, ++step) {
        int index = order[step % order.size()];
        notes.push_back({startBeat + beat, holdBeats,
                         static_cast<double>(Pitch(names[static_cast<std::size_t>(index) % names.size()])),
                         velocity});
    }
    return notes;
}

void Add(Track& track, const std::vector<Note>& notes, double offsetBeats) {
    // Works on a copy of each note, so one phrase can be added again at other offsets.
    for (Note note : notes) {
        note.beat += offsetBeats;
        track.notes.push_back(note);
    }
}

double BeatSeconds(const Song& song) {
    return 60.0 / song.bpm;
}

// At 80 bpm, 16 bars of 4 beats last 0.75 * 4 * 16 = 48 seconds.
double SongSeconds(const Song& song) {
    return BeatSeconds(song) * song.beatsPerBar * song.bars;
}

Stereo RenderSong(const Song& song, Rng& rng) {
    double beatSeconds = BeatSeconds(song);
    Stereo dry;
    for (const Track& track : song.tracks) {
        for (const Note& note : track.notes) {
            double jitter = song.humanise * rng.Bipolar();
            // The very first beat stays on time, or a loop would start with a lag.
            double at = std::max(0.0, note.beat * beatSeconds + (note.beat > 0.0 ? jitter : 0.0));
            float velocity = note.velocity * (1.0f - 0.08f * rng.Uniform());
            Mono sound =
                PlayNote(track.instrument, MidiToHz(note.midi), note.beats * beatSeconds, velocity, rng);
            PanInto(dry, sound, track.gain, track.pan, at);
        }
    }
    Stereo wet = Reverb(dry, song.reverb);
    double length = SongSeconds(song);
    if (song.end == SongEnd::Loop) {
        FoldTail(wet.left, length);
        FoldTail(wet.right, length);
    } else {
        // With a 3 s tail the fade covers the last 1.8 s, leaving the final bar untouched.
        std::size_t total = Samples(length + song.tailSeconds);
        wet.left.resize(total, 0.0f);
        wet.right.resize(total, 0.0f);
        FadeEdges(wet.left, 0.0, song.tailSeconds * 0.6);
        FadeEdges(wet.right, 0.0, song.tailSeconds * 0.6);
    }
    return wet;
}

}  // namespace tw::synth
