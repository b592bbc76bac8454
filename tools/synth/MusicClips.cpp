// The music: the title theme, one track per chapter mood, the park's ending song, the end scene and
// the drones of the second music channel.
//
// Chapter tracks are played once per cycle at a random pitch between 0.8 and 1.2 and stopped after
// 42 s, so each is at most 33.6 s long (42 s at pitch 0.8) and rings out to silence by itself
// instead of being cut; they are written for that (see Episode). The title theme and the ending song
// play at their own pitch and loop, so they keep their tunes and fold their tails onto their starts.
// Drones are played for at most 22 s and fade in and out on their own.
#include <algorithm>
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

// The chapter tracks are played at a random pitch between 0.8 and 1.2, stopped after 42 s and
// followed by 5 to 10 s of silence, again and again. So none of them carries a tune or a harmony that
// goes somewhere: a tune heard a third higher the next time sounds like a tape gone wrong. Each play
// is one unhurried episode in a mode whose notes all sound well together (a pentatonic set, or a
// dark five-note one for the war): a bed of the mode's own chords that never resolves, notes falling
// at uneven moments from the same set, now and then a high glint, rising from silence and ringing out
// into it. Moved by a few semitones it is the same weather in another light, and the silence between
// two plays is a breath, not a gap.
struct EpisodeDef {
    const char* root = "C3";  // the mode's lowest note
    std::vector<int> mode;    // semitones above the root, five notes
    Instrument bed = Instrument::Pad;
    Instrument voice = Instrument::Piano;
    Instrument glint = Instrument::Bell;
    float bedGain = 0.14f;
    float voiceGain = 0.45f;
    float glintGain = 0.12f;
    int chords = 3;       // bed chords across the episode
    int voiceNotes = 14;  // falling notes
    double minGap = 1.2;  // seconds between two falling notes
    double maxGap = 3.0;
    int glints = 3;
    bool lowRoot = true;  // a soft low root under the first chord
    ReverbDef reverb = {0.8f, 0.5f, 0.32f};
};

// The note `step` places up the mode from the root (steps past the fifth go up an octave).
int ModeNote(const EpisodeDef& def, int step) {
    const int n = static_cast<int>(def.mode.size());
    const int octave = step >= 0 ? step / n : -((-step + n - 1) / n);
    return Pitch(def.root) + 12 * octave + def.mode[static_cast<std::size_t>(((step % n) + n) % n)];
}

// 32 beats at 64 to the minute (30 s) and 3 s of tail: 33 s, inside the 33.6 s a play lasts at pitch 0.8.
Song Episode(const EpisodeDef& def, Rng& rng) {
    Song song = Base(64, 4, 8, SongEnd::RingOut, 3.0, def.reverb);
    song.humanise = 0.02;
    const double length = song.bars * 4.0;
    Track bed = Make(def.bed, def.bedGain, -0.15f);
    const double chordSeconds = length / def.chords;
    for (int c = 0; c < def.chords; ++c) {
        // Three notes two steps apart: in a five-note mode every such chord is open and at rest.
        const int base = 5 + static_cast<int>(rng.Range(0.0f, 5.0f)) % 5;
        for (int t = 0; t < 3; ++t) {
            bed.notes.push_back({c * chordSeconds, chordSeconds + 1.0,
                                 static_cast<double>(ModeNote(def, base + 2 * t)), c == 0 ? 0.45f : 0.55f});
        }
    }
    Track low = Make(Instrument::Bass, 0.22f, 0.0f);
    if (def.lowRoot) {
        low.notes.push_back({0.5, chordSeconds, static_cast<double>(Pitch(def.root) - 12), 0.45f});
    }
    Track voice = Make(def.voice, def.voiceGain, 0.2f);
    double at = 2.0 + rng.Range(0.0f, 1.5f);
    int step = 10 + static_cast<int>(rng.Range(0.0f, 3.0f));
    for (int i = 0; i < def.voiceNotes && at < length - 2.0; ++i) {
        step += static_cast<int>(rng.Range(-2.0f, 3.0f));
        step = std::clamp(step, 8, 16);
        const float velocity = rng.Range(0.32f, 0.58f);
        voice.notes.push_back(
            {at, rng.Range(1.2f, 2.6f), static_cast<double>(ModeNote(def, step)), velocity});
        if (rng.Uniform() < 0.2f) {
            voice.notes.push_back(
                {at + 0.05, 2.0, static_cast<double>(ModeNote(def, step - 2)), velocity * 0.7f});
        }
        at += rng.Range(static_cast<float>(def.minGap), static_cast<float>(def.maxGap));
    }
    Track glint = Make(def.glint, def.glintGain, 0.45f);
    for (int g = 0; g < def.glints; ++g) {
        const double when = rng.Range(4.0f, static_cast<float>(length - 4.0));
        glint.notes.push_back(
            {when, 2.5, static_cast<double>(ModeNote(def, 15 + static_cast<int>(rng.Range(0.0f, 4.0f)))),
             rng.Range(0.3f, 0.45f)});
    }
    song.tracks = {bed, low, voice, glint};
    return song;
}

Audio Opening(Rng& rng) {
    EpisodeDef def;
    def.root = "C3";
    def.mode = {0, 2, 4, 7, 9};
    def.bed = Instrument::Strings;
    def.voice = Instrument::EPiano;
    def.glint = Instrument::MusicBox;
    def.voiceGain = 0.42f;
    return Render(Episode(def, rng), rng);
}

Audio Hospital(Rng& rng) {
    EpisodeDef def;
    def.root = "F3";
    def.mode = {0, 2, 4, 7, 9};
    def.voice = Instrument::Piano;
    def.glint = Instrument::Harp;
    def.glintGain = 0.2f;
    def.minGap = 1.6;
    def.maxGap = 3.4;
    return Render(Episode(def, rng), rng);
}

Audio Babyroom(Rng& rng) {
    EpisodeDef def;
    def.root = "G3";
    def.mode = {0, 2, 4, 7, 9};
    def.bedGain = 0.1f;
    def.voice = Instrument::MusicBox;
    def.voiceGain = 0.5f;
    def.glint = Instrument::Bell;
    def.voiceNotes = 18;
    def.minGap = 0.9;
    def.maxGap = 2.2;
    def.reverb = {0.7f, 0.4f, 0.3f};
    return Render(Episode(def, rng), rng);
}

Audio Arrival(Rng& rng) {
    EpisodeDef def;
    def.root = "E3";
    def.mode = {0, 3, 5, 7, 10};
    def.bed = Instrument::Strings;
    def.bedGain = 0.18f;
    def.voice = Instrument::Piano;
    def.minGap = 1.8;
    def.maxGap = 3.6;
    def.reverb = {0.85f, 0.5f, 0.34f};
    return Render(Episode(def, rng), rng);
}

Audio Forest(Rng& rng) {
    EpisodeDef def;
    def.root = "D3";
    def.mode = {0, 2, 5, 7, 9};
    def.voice = Instrument::Harp;
    def.voiceGain = 0.36f;
    def.glint = Instrument::Flute;
    def.glintGain = 0.2f;
    def.glints = 2;
    def.voiceNotes = 16;
    def.reverb = {0.9f, 0.35f, 0.42f};
    return Render(Episode(def, rng), rng);
}

Audio Advance(Rng& rng) {
    EpisodeDef def;
    def.root = "D3";
    def.mode = {0, 3, 5, 7, 10};
    def.bedGain = 0.16f;
    def.voice = Instrument::Piano;
    def.voiceGain = 0.34f;
    def.minGap = 2.0;
    def.maxGap = 3.8;
    def.reverb = {0.9f, 0.5f, 0.4f};
    return Render(Episode(def, rng), rng);
}

Audio Landmark(Rng& rng) {
    EpisodeDef def;
    def.root = "B2";
    def.mode = {0, 2, 3, 7, 8};
    def.bed = Instrument::Strings;
    def.bedGain = 0.17f;
    def.voice = Instrument::Piano;
    def.voiceGain = 0.38f;
    def.minGap = 2.2;
    def.maxGap = 4.0;
    def.voiceNotes = 10;
    def.reverb = {0.85f, 0.6f, 0.32f};
    Song song = Episode(def, rng);
    // A soft hand drum, now and then, far off: nothing to keep time by.
    Track drum = Make(Instrument::FrameDrum, 0.3f, -0.2f);
    for (double at = 6.0 + rng.Range(0.0f, 3.0f); at < 28.0; at += rng.Range(4.0f, 7.0f)) {
        drum.notes.push_back({at, 0.5, static_cast<double>(Pitch("B1")), rng.Range(0.35f, 0.5f)});
        drum.notes.push_back({at + 0.75, 0.5, static_cast<double>(Pitch("B1")), 0.3f});
    }
    song.tracks.push_back(drum);
    return Render(song, rng);
}

// The war: the dark five-note mode low in the strings and, instead of a tune, drums that fall at
// uneven moments like far guns (the first battlefield) or press on (the second).
Song WarEpisode(const char* root, std::vector<int> mode, double drumGapMin, double drumGapMax, bool shaker,
                Rng& rng) {
    EpisodeDef def;
    def.root = root;
    def.mode = std::move(mode);
    def.bed = Instrument::Strings;
    def.bedGain = 0.2f;
    def.voice = Instrument::Strings;
    def.voiceGain = 0.16f;
    def.voiceNotes = 7;
    def.minGap = 3.0;
    def.maxGap = 5.0;
    def.glint = Instrument::Bell;
    def.glintGain = 0.06f;
    def.glints = 1;
    def.reverb = {0.8f, 0.6f, 0.3f};
    Song song = Episode(def, rng);
    Track timpani = Make(Instrument::Timpani, 0.45f, -0.15f);
    Track drum = Make(Instrument::FrameDrum, 0.3f, 0.3f);
    for (double at = 3.0 + rng.Range(0.0f, 2.0f); at < 29.0;
         at += rng.Range(static_cast<float>(drumGapMin), static_cast<float>(drumGapMax))) {
        timpani.notes.push_back({at, 1.0, static_cast<double>(Pitch(root)), rng.Range(0.5f, 0.75f)});
        for (int k = 1; k <= 3; ++k) {
            if (rng.Uniform() < 0.6f) {
                drum.notes.push_back(
                    {at + k * 0.5, 0.4, static_cast<double>(Pitch(root) + 7), rng.Range(0.3f, 0.5f)});
            }
        }
    }
    song.tracks.push_back(timpani);
    song.tracks.push_back(drum);
    if (shaker) {
        Track shake = Make(Instrument::Shaker, 0.1f, 0.45f);
        for (double at = 8.0; at < 26.0; at += 0.5) {
            if (rng.Uniform() < 0.7f) {
                shake.notes.push_back({at, 0.2, 60.0, rng.Range(0.35f, 0.55f)});
            }
        }
        song.tracks.push_back(shake);
    }
    return song;
}

Audio Battlefield01(Rng& rng) {
    return Render(WarEpisode("C2", {0, 1, 5, 7, 8}, 3.0, 5.5, false, rng), rng);
}

Audio Battlefield02(Rng& rng) {
    return Render(WarEpisode("D2", {0, 3, 5, 7, 10}, 1.6, 2.8, true, rng), rng);
}

Audio Reconcile(Rng& rng) {
    EpisodeDef def;
    def.root = "G3";
    def.mode = {0, 2, 4, 7, 9};
    def.bed = Instrument::Strings;
    def.voice = Instrument::Piano;
    def.glint = Instrument::Flute;
    def.glintGain = 0.18f;
    def.glints = 2;
    def.reverb = {0.75f, 0.45f, 0.3f};
    return Render(Episode(def, rng), rng);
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
    EpisodeDef def;
    def.root = "A3";
    def.mode = {0, 2, 4, 7, 9};
    def.bed = Instrument::Strings;
    def.bedGain = 0.16f;
    def.voice = Instrument::Piano;
    def.glint = Instrument::MusicBox;
    def.glintGain = 0.2f;
    def.glints = 4;
    def.reverb = {0.85f, 0.45f, 0.36f};
    return Render(Episode(def, rng), rng);
}

// A drone for the second music channel: a soft, slowly breathing texture whose only pitch is a hum
// too low to set a key, so that it sits under any track at any of its random pitches.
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
         [](Rng& rng) { return AsAudio(Drone(20.0, 49.0, 700.0, NoiseColour::Pink, 0.12f, rng)); }},
        {"music/drone_mist", false, Mastering::Drone, "Drone for forest, advance and landmark (droneClips)",
         [](Rng& rng) { return AsAudio(Drone(20.0, 36.7, 1800.0, NoiseColour::White, 0.08f, rng)); }},
        {"music/drone_war", false, Mastering::Drone, "Drone for the battlefields (droneClips)",
         [](Rng& rng) { return AsAudio(Drone(20.0, 41.2, 180.0, NoiseColour::Brown, 0.35f, rng)); }},
    };
}

}  // namespace tw::synth
