// The music: the title theme, one track per chapter mood, the park's ending song, the end scene and
// the drones of the second music channel.
//
// Chapter tracks are played once per cycle at a random pitch between 0.8 and 1.2 and stopped after
// 42 s, so each is at most 33.6 s long (42 s at pitch 0.8) and rings out to silence by itself
// instead of being cut. The title theme and the ending song loop, so they fold their tails onto their
// starts. Drones are played for at most 22 s and fade in and out on their own.
#include <cctype>
#include <cmath>
#include <string>

#include "Clip.h"
#include "RecipeKit.h"
#include "Sequencer.h"

namespace tw::synth {

namespace {

// A chord symbol such as "D", "Bm", "A/C#", "Gmaj7", "Em7", "Dsus4", "E7", "Cadd9" or "F#dim".
struct ChordShape {
    int root = 0;  // pitch class
    int bass = 0;  // pitch class of the lowest note
    std::vector<int> intervals;
};

int PitchClass(std::string_view name) {
    return Pitch(std::string(name) + "4") % 12;
}

ChordShape ParseChord(std::string_view symbol) {
    ChordShape chord;
    std::size_t slash = symbol.find('/');
    std::string_view body = symbol.substr(0, slash);
    std::size_t rootLength = body.size() > 1 && (body[1] == '#' || body[1] == 'b') ? 2 : 1;
    chord.root = PitchClass(body.substr(0, rootLength));
    chord.bass = slash == std::string_view::npos ? chord.root : PitchClass(symbol.substr(slash + 1));
    std::string_view quality = body.substr(rootLength);
    if (quality == "") {
        chord.intervals = {0, 4, 7};
    } else if (quality == "m") {
        chord.intervals = {0, 3, 7};
    } else if (quality == "7") {
        chord.intervals = {0, 4, 7, 10};
    } else if (quality == "maj7") {
        chord.intervals = {0, 4, 7, 11};
    } else if (quality == "m7") {
        chord.intervals = {0, 3, 7, 10};
    } else if (quality == "sus4") {
        chord.intervals = {0, 5, 7};
    } else if (quality == "sus2") {
        chord.intervals = {0, 2, 7};
    } else if (quality == "add9") {
        chord.intervals = {0, 4, 7, 14};
    } else if (quality == "madd9") {
        chord.intervals = {0, 3, 7, 14};
    } else if (quality == "dim") {
        chord.intervals = {0, 3, 6};
    } else {
        Pitch("bad-chord-" + std::string(symbol));
    }
    return chord;
}

// The lowest note of pitch class `pc` at or above `low`.
int Above(int pc, int low) {
    return low + ((pc - low) % 12 + 12) % 12;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > pos) {
            words.push_back(text.substr(pos, end - pos));
        }
        pos = end + 1;
    }
    return words;
}

// Close-position chord tones from `low` up: the sustained pad or string chord.
void Pads(Track& track, std::string_view chords, int barBeats, int low, float velocity, double startBar = 0) {
    double bar = startBar;
    for (std::string_view symbol : Words(chords)) {
        ChordShape chord = ParseChord(symbol);
        for (int interval : chord.intervals) {
            int note = Above((chord.root + interval) % 12, low);
            track.notes.push_back({bar * barBeats, barBeats + 0.1, static_cast<double>(note), velocity});
        }
        bar += 1;
    }
}

// Broken chords: the root low, then fifth, octave, the upper chord tones; `order` walks that list.
void Arps(Track& track, std::string_view chords, int barBeats, double step, const std::vector<int>& order,
          double hold, int low, float velocity, double startBar = 0) {
    double bar = startBar;
    for (std::string_view symbol : Words(chords)) {
        ChordShape chord = ParseChord(symbol);
        int root = Above(chord.bass, low);
        std::vector<int> tones = {root, Above((chord.root + 7) % 12, root + 1), Above(chord.root, root + 1)};
        for (int interval : chord.intervals) {
            if (interval != 0 && interval != 7) {
                tones.push_back(Above((chord.root + interval) % 12, tones[2] + 1));
            }
        }
        tones.push_back(Above((chord.root + 7) % 12, tones[2] + 1));
        std::sort(tones.begin() + 3, tones.end());
        std::size_t i = 0;
        for (double beat = 0.0; beat < barBeats - 1e-9; beat += step, ++i) {
            int note = tones[static_cast<std::size_t>(order[i % order.size()]) % tones.size()];
            track.notes.push_back({bar * barBeats + beat, hold, static_cast<double>(note), velocity});
        }
        bar += 1;
    }
}

// The chord's bass note at each beat of `pattern` within the bar, held until the next one.
void Basses(Track& track, std::string_view chords, int barBeats, const std::vector<double>& pattern, int low,
            float velocity, double startBar = 0) {
    double bar = startBar;
    for (std::string_view symbol : Words(chords)) {
        int note = Above(ParseChord(symbol).bass, low);
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            double end = i + 1 < pattern.size() ? pattern[i + 1] : barBeats;
            track.notes.push_back(
                {bar * barBeats + pattern[i], end - pattern[i] - 0.05, static_cast<double>(note), velocity});
        }
        bar += 1;
    }
}

// A drum hit at each beat of `pattern` in each of `bars` bars from `startBar`.
void Hits(Track& track, const char* pitch, int barBeats, const std::vector<double>& pattern, int startBar,
          int bars, float velocity) {
    for (int bar = startBar; bar < startBar + bars; ++bar) {
        for (double beat : pattern) {
            track.notes.push_back({bar * static_cast<double>(barBeats) + beat, 0.5,
                                   static_cast<double>(Pitch(pitch)), velocity});
        }
    }
}

Track Make(Instrument instrument, float gain, float pan) {
    return Track{instrument, gain, pan, {}};
}

Song Base(double bpm, int beatsPerBar, int bars, SongEnd end, double tail, ReverbDef reverb) {
    Song song;
    song.bpm = bpm;
    song.beatsPerBar = beatsPerBar;
    song.bars = bars;
    song.end = end;
    song.tailSeconds = tail;
    song.reverb = reverb;
    return song;
}

Audio Render(const Song& song, Rng& rng) {
    return AsAudio(RenderSong(song, rng));
}

Audio Title(Rng& rng) {
    Song song = Base(84, 4, 16, SongEnd::Loop, 0.0, {0.75f, 0.45f, 0.32f});
    const char* chords = "D A/C# Bm G D A G A Bm G D A G D/F# Em A";
    Track piano = Make(Instrument::Piano, 0.45f, -0.25f);
    Arps(piano, chords, 4, 0.5, {0, 1, 2, 3, 4, 3, 2, 1}, 1.4, 43, 0.55f);
    Track strings = Make(Instrument::Strings, 0.16f, 0.2f);
    Pads(strings, chords, 4, 57, 0.6f);
    Track bass = Make(Instrument::Bass, 0.4f, 0.0f);
    Basses(bass, chords, 4, {0, 2.5}, 38, 0.7f);
    Track flute = Make(Instrument::Flute, 0.42f, 0.1f);
    Add(flute, Line("F#5:1.5 E5:0.5 D5:1 A4:1 E5:2 C#5:1 E5:1 F#5:1.5 G5:0.5 A5:1 F#5:1 D5:3 r:1 "
                    "A5:1.5 G5:0.5 F#5:1 D5:1 E5:1 F#5:1 E5:2 D5:1 B4:1 D5:1 G5:1 F#5:2 E5:2 "
                    "D5:1.5 E5:0.5 F#5:1 B5:1 A5:2 G5:1 F#5:1 F#5:1.5 E5:0.5 D5:2 C#5:1 D5:1 E5:2 "
                    "B5:1.5 A5:0.5 G5:1 D5:1 F#5:1.5 G5:0.5 A5:2 G5:1 F#5:1 E5:1 D5:1 E5:3 r:1",
                    0, 0.75f));
    song.tracks = {piano, strings, bass, flute};
    return Render(song, rng);
}

Audio Opening(Rng& rng) {
    Song song = Base(76, 4, 9, SongEnd::RingOut, 3.4, {0.7f, 0.5f, 0.28f});
    const char* chords = "C G/B Am F C F G C C";
    Track keys = Make(Instrument::EPiano, 0.3f, -0.2f);
    Arps(keys, chords, 4, 1.0, {0, 2, 3, 4}, 1.8, 43, 0.5f);
    Track strings = Make(Instrument::Strings, 0.14f, 0.25f);
    Pads(strings, chords, 4, 55, 0.55f);
    Track bass = Make(Instrument::Bass, 0.35f, 0.0f);
    Basses(bass, "C G/B Am F C F G C", 4, {0}, 36, 0.7f);
    bass.notes.push_back({32, 4, 36, 0.6f});
    Track piano = Make(Instrument::Piano, 0.5f, 0.1f);
    Add(piano, Line("E5:1 G5:1 C6:1.5 B5:0.5 A5:1 G5:1 D5:2 C5:1 E5:1 A5:1.5 G5:0.5 F5:1 E5:1 C5:2 "
                    "E5:1 G5:1 C6:1 D6:1 C6:1.5 A5:0.5 F5:2 G5:1 A5:1 B5:1 D6:1 C6:4 E5+G5+C6:4",
                    0, 0.6f));
    song.tracks = {keys, strings, bass, piano};
    return Render(song, rng);
}

Audio Hospital(Rng& rng) {
    Song song = Base(70, 4, 9, SongEnd::RingOut, 2.5, {0.8f, 0.55f, 0.3f});
    const char* chords = "F C/E Dm Bb F/A Bb Gm7 C F";
    Track pad = Make(Instrument::Pad, 0.14f, -0.2f);
    Pads(pad, chords, 4, 53, 0.5f);
    Track harp = Make(Instrument::Harp, 0.22f, 0.3f);
    Arps(harp, "F C/E Dm Bb F/A Bb Gm7 C", 4, 1.0, {0, 1, 2, 3}, 1.0, 41, 0.4f);
    Track bass = Make(Instrument::Bass, 0.3f, 0.0f);
    Basses(bass, chords, 4, {0}, 36, 0.55f);
    Track piano = Make(Instrument::Piano, 0.55f, 0.0f);
    Add(piano, Line("A4:2 C5:1 F5:1 E5:2 D5:1 C5:1 D5:3 A4:1 Bb4:2 D5:2 C5:2 A4:1 F4:1 D5:2 F5:2 "
                    "E5:1 D5:1 C5:1 Bb4:1 G4:2 C5:2 A4+C5+F5:4",
                    0, 0.55f));
    song.tracks = {pad, harp, bass, piano};
    return Render(song, rng);
}

Audio Babyroom(Rng& rng) {
    Song song = Base(96, 3, 16, SongEnd::RingOut, 3.0, {0.7f, 0.4f, 0.3f});
    const char* chords = "G G C G Em C D D G G C Am G/D D G G";
    Track box = Make(Instrument::MusicBox, 0.5f, 0.15f);
    Add(box, Line("D6:2 B5:1 G5:2 B5:1 C6:1 E6:1 C6:1 B5:3 B5:2 G5:1 E5:1 G5:1 C6:1 A5:2 B5:1 A5:3 "
                  "D6:2 B5:1 G5:1 A5:1 B5:1 C6:1 E6:1 G6:1 E6:2 C6:1 B5:2 D6:1 F#5:1 A5:1 C6:1 B5:3 G5:3",
                  0, 0.7f));
    Track harp = Make(Instrument::Harp, 0.25f, -0.3f);
    Arps(harp, chords, 3, 1.0, {0, 1, 2}, 1.0, 43, 0.45f);
    Track pad = Make(Instrument::Pad, 0.1f, 0.0f);
    Pads(pad, chords, 3, 55, 0.5f);
    Track bass = Make(Instrument::Bass, 0.25f, 0.0f);
    Basses(bass, chords, 3, {0}, 36, 0.5f);
    song.tracks = {box, harp, pad, bass};
    return Render(song, rng);
}

Audio Arrival(Rng& rng) {
    Song song = Base(62, 4, 8, SongEnd::RingOut, 2.5, {0.85f, 0.5f, 0.34f});
    const char* chords = "Em Cmaj7 G D/F# Em Am B Em";
    Track strings = Make(Instrument::Strings, 0.2f, -0.15f);
    Pads(strings, chords, 4, 52, 0.6f);
    Track bass = Make(Instrument::Bass, 0.3f, 0.0f);
    Basses(bass, chords, 4, {0, 2}, 35, 0.5f);
    Track piano = Make(Instrument::Piano, 0.5f, 0.15f);
    Add(piano, Line("B4:1.5 G4:0.5 E4:2 E5:1.5 D5:0.5 B4:2 D5:1 B4:1 G4:1 A4:1 F#4:3 r:1 "
                    "G4:1.5 A4:0.5 B4:2 C5:1.5 B4:0.5 A4:2 F#4:1 A4:1 D#5:2 E5:4",
                    0, 0.6f));
    Track low = Make(Instrument::Piano, 0.3f, -0.3f);
    Arps(low, chords, 4, 2.0, {0, 2}, 2.0, 40, 0.4f);
    song.tracks = {strings, bass, piano, low};
    return Render(song, rng);
}

Audio Forest(Rng& rng) {
    Song song = Base(72, 4, 9, SongEnd::RingOut, 3.5, {0.9f, 0.35f, 0.42f});
    const char* chords = "D E/D D E/D Bm E Gmaj7 A Dadd9";
    Track harp = Make(Instrument::Harp, 0.3f, -0.35f);
    Arps(harp, chords, 4, 0.5, {0, 2, 1, 3, 4, 3, 2, 1}, 0.8, 45, 0.4f);
    Track pad = Make(Instrument::Pad, 0.13f, 0.2f);
    Pads(pad, chords, 4, 57, 0.5f);
    Track flute = Make(Instrument::Flute, 0.4f, 0.2f);
    Add(flute, Line("A4:2 B4:1 C#5:1 G#4:3 r:1 F#4:1 A4:1 D5:1.5 C#5:0.5 B4:3 r:1 "
                    "D5:2 C#5:1 B4:1 G#4:2 B4:2 F#5:3 E5:1 E5:4",
                    0, 0.65f));
    Track bell = Make(Instrument::Bell, 0.08f, 0.5f);
    Add(bell, Line("r:8 G#5:4 r:12 F#6:4 r:4 A5:4", 0, 0.4f));
    song.tracks = {harp, pad, flute, bell};
    return Render(song, rng);
}

Audio Advance(Rng& rng) {
    Song song = Base(64, 4, 8, SongEnd::RingOut, 3.0, {0.9f, 0.5f, 0.4f});
    const char* chords = "Dm G Dm G Bb C Dm Dm";
    Track pad = Make(Instrument::Pad, 0.16f, 0.0f);
    Pads(pad, chords, 4, 53, 0.55f);
    Track low = Make(Instrument::Piano, 0.32f, -0.3f);
    Arps(low, "Dm G Dm G Bb C Dm", 4, 0.5, {0, 1, 2, 1}, 0.9, 38, 0.4f);
    Track bell = Make(Instrument::Bell, 0.12f, 0.35f);
    Add(bell, Line("A4:3 G4:1 B4:4 A4:2 F4:1 E4:1 D4:4 F4:2 G4:2 E4:2 C4:2 D4:4", 0, 0.5f));
    Track flute = Make(Instrument::Flute, 0.22f, 0.3f);
    Add(flute, Line("r:16 A5:4 G5:2 F5:2 E5:4 r:4 D5:4", 0, 0.45f));
    song.tracks = {pad, low, bell, flute};
    return Render(song, rng);
}

Audio Landmark(Rng& rng) {
    Song song = Base(62, 4, 8, SongEnd::RingOut, 2.5, {0.85f, 0.6f, 0.32f});
    const char* chords = "Bm Gmaj7 Em F# Bm Gmaj7 Em F#";
    Track strings = Make(Instrument::Strings, 0.18f, 0.0f);
    Pads(strings, chords, 4, 47, 0.55f);
    Track drone = Make(Instrument::Pad, 0.14f, 0.0f);
    drone.notes.push_back({0, 30, static_cast<double>(Pitch("B1")), 0.6f});
    drone.notes.push_back({0, 30, static_cast<double>(Pitch("F#2")), 0.4f});
    Track piano = Make(Instrument::Piano, 0.45f, 0.25f);
    Add(piano, Line("F#4:2 D4:2 B3:4 E4:2 G4:2 F#4:4 D5:2 C#5:2 B4:4 G4:2 A#4:2 B4:4", 0, 0.5f));
    Track drum = Make(Instrument::FrameDrum, 0.35f, -0.2f);
    Hits(drum, "B1", 4, {0, 0.75}, 2, 2, 0.5f);
    Hits(drum, "B1", 4, {0, 0.75}, 6, 1, 0.5f);
    song.tracks = {strings, drone, piano, drum};
    return Render(song, rng);
}

Audio Battlefield01(Rng& rng) {
    Song song = Base(84, 4, 11, SongEnd::RingOut, 2.0, {0.8f, 0.6f, 0.3f});
    Track drone = Make(Instrument::Strings, 0.2f, 0.0f);
    drone.notes.push_back({0, 42, static_cast<double>(Pitch("C2")), 0.7f});
    drone.notes.push_back({0, 42, static_cast<double>(Pitch("G2")), 0.5f});
    Track ostinato = Make(Instrument::Bass, 0.4f, 0.0f);
    for (int bar = 1; bar < 10; ++bar) {
        Add(ostinato, Line("C2:1.5 C2:0.5 Db2:1 C2:1", 0, 0.6f), bar * 4.0);
    }
    Track timpani = Make(Instrument::Timpani, 0.5f, -0.15f);
    Hits(timpani, "C2", 4, {0, 2.5}, 2, 8, 0.7f);
    Track drum = Make(Instrument::FrameDrum, 0.3f, 0.3f);
    Hits(drum, "G2", 4, {1.5, 3.5}, 4, 6, 0.45f);
    Track rim = Make(Instrument::Rim, 0.12f, 0.4f);
    Hits(rim, "C4", 4, {1, 3}, 6, 4, 0.5f);
    Track strings = Make(Instrument::Strings, 0.17f, -0.25f);
    Add(strings, Line("r:8 Eb4:4 D4:4 C4:4 Db4:4 Eb4:4 F4:2 Eb4:2 D4:4 B3:4 C4:4", 0, 0.55f));
    song.tracks = {drone, ostinato, timpani, drum, rim, strings};
    return Render(song, rng);
}

Audio Battlefield02(Rng& rng) {
    Song song = Base(92, 4, 12, SongEnd::RingOut, 2.0, {0.8f, 0.6f, 0.3f});
    const char* chords = "Dm Dm Bb Bb Gm Gm A A Dm Bb Gm A";
    Track pad = Make(Instrument::Pad, 0.16f, 0.0f);
    Pads(pad, chords, 4, 50, 0.55f);
    Track bass = Make(Instrument::Bass, 0.4f, 0.0f);
    Basses(bass, chords, 4, {0, 0.5, 1.5, 2, 3, 3.5}, 33, 0.55f);
    Track timpani = Make(Instrument::Timpani, 0.5f, -0.2f);
    Hits(timpani, "D2", 4, {0}, 0, 12, 0.7f);
    Hits(timpani, "A1", 4, {2.5}, 4, 8, 0.5f);
    Track drum = Make(Instrument::FrameDrum, 0.3f, 0.3f);
    Hits(drum, "A2", 4, {1, 3, 3.75}, 2, 10, 0.45f);
    Track shaker = Make(Instrument::Shaker, 0.1f, 0.45f);
    Hits(shaker, "C4", 4, {0.5, 1.5, 2.5, 3.5}, 4, 8, 0.5f);
    Track strings = Make(Instrument::Strings, 0.18f, -0.3f);
    Add(strings, Line("r:16 A4:4 F4:4 G4:4 E4:4 D4:2 F4:2 A4:4 Bb4:4 C#5:4", 0, 0.55f));
    song.tracks = {pad, bass, timpani, drum, shaker, strings};
    return Render(song, rng);
}

Audio Reconcile(Rng& rng) {
    Song song = Base(76, 4, 9, SongEnd::RingOut, 3.5, {0.75f, 0.45f, 0.3f});
    const char* chords = "G D/F# Em C G/D D C D G";
    Track piano = Make(Instrument::Piano, 0.4f, -0.2f);
    Arps(piano, chords, 4, 0.5, {0, 1, 2, 3, 4, 3, 2, 1}, 1.2, 43, 0.45f);
    Track strings = Make(Instrument::Strings, 0.15f, 0.25f);
    Pads(strings, chords, 4, 55, 0.55f);
    Track bass = Make(Instrument::Bass, 0.33f, 0.0f);
    Basses(bass, chords, 4, {0, 2}, 36, 0.6f);
    Track flute = Make(Instrument::Flute, 0.38f, 0.1f);
    Add(flute, Line("B4:1 D5:1 G5:2 A5:1.5 F#5:0.5 D5:2 E5:1 G5:1 B5:2 A5:1 G5:1 E5:2 "
                    "D5:1.5 B4:0.5 G4:2 A4:1 B4:1 C5:1 D5:1 E5:1.5 D5:0.5 C5:1 E5:1 F#5:3 A5:1 G5:4",
                    0, 0.7f));
    song.tracks = {piano, strings, bass, flute};
    return Render(song, rng);
}

Audio ParkEnding(Rng& rng) {
    Song song = Base(80, 4, 16, SongEnd::Loop, 0.0, {0.78f, 0.45f, 0.32f});
    const char* chords = "F C/E Dm Bb F/A Bb Gm C Dm Bb F C Bb F/A Gm C";
    Track piano = Make(Instrument::Piano, 0.4f, -0.2f);
    Arps(piano, chords, 4, 0.5, {0, 1, 2, 3, 4, 3, 2, 1}, 1.4, 41, 0.45f);
    Track strings = Make(Instrument::Strings, 0.15f, 0.25f);
    Pads(strings, chords, 4, 53, 0.55f);
    Track bass = Make(Instrument::Bass, 0.35f, 0.0f);
    Basses(bass, chords, 4, {0, 2, 3}, 36, 0.6f);
    Track harp = Make(Instrument::Harp, 0.18f, 0.45f);
    Arps(harp, "Dm Bb F C Bb F/A Gm C", 4, 1.0, {2, 3, 4, 5}, 1.0, 53, 0.35f, 8);
    Track flute = Make(Instrument::Flute, 0.4f, 0.1f);
    Add(flute, Line("A5:1.5 G5:0.5 F5:1 C5:1 G5:2 E5:1 C5:1 F5:1.5 E5:0.5 D5:1 A5:1 Bb5:3 r:1 "
                    "C6:1.5 A5:0.5 F5:1 C5:1 D5:1 F5:1 Bb5:2 A5:1 G5:1 F5:1 D5:1 E5:3 r:1 "
                    "F5:1 A5:1 D6:2 D6:1 C6:1 Bb5:2 A5:1.5 G5:0.5 F5:2 E5:1 F5:1 G5:2 "
                    "F5:1 G5:1 A5:1 Bb5:1 C6:1.5 A5:0.5 F5:2 G5:1 A5:1 Bb5:1 G5:1 E5:3 r:1",
                    0, 0.72f));
    song.tracks = {piano, strings, bass, harp, flute};
    return Render(song, rng);
}

Audio EndScene(Rng& rng) {
    Song song = Base(72, 4, 9, SongEnd::RingOut, 3.5, {0.85f, 0.45f, 0.36f});
    const char* chords = "A E/G# F#m D A/E D E A A";
    Track piano = Make(Instrument::Piano, 0.4f, -0.15f);
    Arps(piano, chords, 4, 0.5, {0, 1, 2, 4, 3, 4, 2, 1}, 1.4, 45, 0.42f);
    Track strings = Make(Instrument::Strings, 0.16f, 0.25f);
    Pads(strings, chords, 4, 57, 0.55f);
    Track bass = Make(Instrument::Bass, 0.32f, 0.0f);
    Basses(bass, chords, 4, {0}, 33, 0.6f);
    Track box = Make(Instrument::MusicBox, 0.3f, 0.3f);
    Add(box, Line("C#6:1 E6:1 A6:2 B5:1 E6:1 G#6:2 A6:1 F#6:1 C#6:2 D6:1 F#6:1 A6:2 "
                  "E6:1 C#6:1 A5:2 F#6:1 E6:1 D6:2 B5:1 C#6:1 D6:1 B5:1 A5:4",
                  0, 0.6f));
    song.tracks = {piano, strings, bass, box};
    return Render(song, rng);
}

// A drone for the second music channel: a soft, slowly breathing texture with little pitch, so that
// it sits under any track at any of its random pitches.
Mono Drone(double seconds, double humHz, double bandHz, NoiseColour colour, float humGain, Rng& rng) {
    Mono air = Noise(colour, seconds, rng);
    Filter(air, FilterType::BandPass, bandHz, 1.2);
    Wander(air, 0.25, 0.5f, 1.0f, rng);
    ToneDef hum;
    hum.fromHz = hum.toHz = humHz;
    hum.seconds = seconds;
    hum.vibratoHz = 0.13;
    hum.vibratoCents = 6.0;
    Mono out = Tone(hum);
    hum.fromHz = hum.toHz = humHz * 1.5;
    MixInto(out, Tone(hum), 0.35f);
    Scale(out, humGain);
    MixInto(out, air, 1.0f);
    out = ReverbMono(out, {0.8f, 0.6f, 0.3f});
    out.resize(Samples(seconds));
    ApplyCurve(out, {{0.0, 0.0f}, {5.0, 1.0f}, {seconds - 6.0, 1.0f}, {seconds, 0.0f}});
    return out;
}

}  // namespace

std::vector<Clip> MusicClips() {
    return {
        {"music/title", true, Mastering::Music, "Title theme (scene 1), loops: gentle flute over piano",
         Title},
        {"music/opening", false, Mastering::Music, "Opening chapter (scene 2): warm, present day", Opening},
        {"music/hospital", false, Mastering::Music, "Hospital chapter (scene 3): calm and tender", Hospital},
        {"music/babyroom", false, Mastering::Music,
         "Baby room, both visits (scenes 4 and 10): a music-box lullaby", Babyroom},
        {"music/arrival", false, Mastering::Music, "Arrival captions (scene 5): bittersweet", Arrival},
        {"music/forest", false, Mastering::Music, "Forest chapter (scene 6): misty and wondering", Forest},
        {"music/advance", false, Mastering::Music, "Advance chapter (scene 7): misty, darker, rain coming",
         Advance},
        {"music/landmark", false, Mastering::Music, "Landmark chapter (scene 8): uneasy, low", Landmark},
        {"music/battlefield_01", false, Mastering::Music,
         "First battlefield (scene 9): low drone, sparse drums", Battlefield01},
        {"music/battlefield_02", false, Mastering::Music,
         "Second battlefield (scene 11): low, driving, more urgent", Battlefield02},
        {"music/reconcile", false, Mastering::Music, "Reconciliation chapter (scene 12): hopeful", Reconcile},
        {"music/park_ending", true, Mastering::Music,
         "Park (scene 13): the ending song started by StartEndingSong, loops", ParkEnding},
        {"music/end", false, Mastering::Music, "End scene (scene 14): hopeful resolution", EndScene},
        {"music/drone_warm", false, Mastering::Drone, "Drone for present-day and closing scenes (droneClips)",
         [](Rng& rng) { return AsAudio(Drone(20.0, 98.0, 700.0, NoiseColour::Pink, 0.25f, rng)); }},
        {"music/drone_mist", false, Mastering::Drone, "Drone for forest, advance and landmark (droneClips)",
         [](Rng& rng) { return AsAudio(Drone(20.0, 73.4, 1800.0, NoiseColour::White, 0.12f, rng)); }},
        {"music/drone_war", false, Mastering::Drone, "Drone for the battlefields (droneClips)",
         [](Rng& rng) { return AsAudio(Drone(20.0, 41.2, 180.0, NoiseColour::Brown, 0.6f, rng)); }},
    };
}

}  // namespace tw::synth
