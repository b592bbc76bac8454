// The outdoor chapters' sound beds and the random one-shots laid over them (the chapter ambience
// controllers' clip lists). Beds are rendered longer than their loop and cross-faded into it.
#include <cmath>

#include "Clip.h"
#include "RecipeKit.h"

namespace tw::synth {

namespace {

// Seconds rendered beyond the loop. CrossfadeLoop blends them into the head and cuts them off, so
// a 20 s bed is rendered as 22 s and comes out as 20 s.
constexpr double kBedCrossfade = 2.0;

// Pink noise between 60 Hz and cutoffHz, with a slowly changing level. The cutoff sets the
// character: the recipes here use 350 for the battlefield and up to 900 for the park. The noise
// draws from rng sample by sample, so a change of length shifts the random choices a recipe makes
// afterwards.
Mono Wind(double seconds, double cutoffHz, Rng& rng) {
    Mono wind = Noise(NoiseColour::Pink, seconds, rng);
    Filter(wind, FilterType::LowPass, cutoffHz, 0.6);
    Filter(wind, FilterType::HighPass, 60.0);
    Wander(wind, 0.3, 0.35f, 1.0f, rng);
    return wind;
}

// Two separate noise layers: white around 3.5 kHz for the hiss and pink under 900 Hz for the body.
// They are mixed before Wander so that both swell together; the drops come after it and keep their
// own level.
Mono Rain(double seconds, Rng& rng) {
    Mono rain = Noise(NoiseColour::White, seconds, rng);
    Filter(rain, FilterType::BandPass, 3500.0, 0.5);
    Mono body = Noise(NoiseColour::Pink, seconds, rng);
    Filter(body, FilterType::LowPass, 900.0);
    MixInto(rain, body, 0.8f);
    Wander(rain, 0.4, 0.8f, 1.0f, rng);
    // Single drops on leaves and puddles.
    Crackle(rain, static_cast<int>(seconds * 40.0), 0.012, 2500.0, 0.1f, 0.4f, rng);
    // Runs last so that it also clears the lowest frequencies of the drops.
    Filter(rain, FilterType::HighPass, 40.0);
    return rain;
}

// rise is the end pitch divided by the start pitch: 1.25 glides up, 0.9 falls and 1.0 holds. The
// level peaks at a fifth of the length and is 0 at both ends, so a chirp can be mixed in anywhere
// without a click. At 0.07 s the peak comes at 14 ms and the vibrato makes about two cycles.
Mono Chirp(double hz, double seconds, double rise) {
    ToneDef def;
    def.fromHz = hz;
    def.toHz = hz * rise;
    def.seconds = seconds;
    def.vibratoHz = 28.0;
    def.vibratoCents = 60.0;
    Mono chirp = Tone(def);
    ApplyCurve(chirp, {{0.0, 0.0f}, {seconds * 0.2, 1.0f}, {seconds, 0.0f}});
    return chirp;
}

Audio ForestLoop(Rng& rng) {
    double length = 20.0 + kBedCrossfade;
    Mono bed = Wind(length, 700.0, rng);
    Mono leaves = Noise(NoiseColour::White, length, rng);
    Filter(leaves, FilterType::BandPass, 5000.0, 0.7);
    Wander(leaves, 0.5, 0.0f, 0.3f, rng);
    MixInto(bed, leaves, 0.5f);
    // Far-off small birds, well inside the loop so none is cut at the seam.
    for (int i = 0; i < 7; ++i) {
        // The last bird starts by 1.0 + 6 * 2.7 + 1.0 = 18.2 s, and its third chirp ends by 18.49
        // s, before the stretch after 20 s that is folded into the head.
        double at = 1.0 + i * 2.7 + rng.Range(0.0f, 1.0f);
        double hz = rng.Range(3000.0f, 4500.0f);
        for (int k = 0; k < 3; ++k) {
            MixInto(bed, Chirp(hz, 0.07, 1.25), 0.05f, at + 0.11 * k);
        }
    }
    bed = ReverbMono(bed, {0.6f, 0.5f, 0.2f});
    // The reverb has lengthened the bed by its tail. It must be cut back before the crossfade,
    // which takes its 2 s from the very end of the buffer; otherwise the loop would be too long
    // and the fading tail would be blended into its head.
    bed.resize(Samples(length));
    CrossfadeLoop(bed, kBedCrossfade);
    return AsAudio(bed);
}

Audio ForestBirds(Rng&) {
    // A songbird's phrase: a few whistles, a trill, a closing upward note.
    Mono out;
    // Running write position in seconds. The whistles start at 0, 0.16 and 0.32, the trill fills
    // 0.48 to 0.88, and the closing note sounds from 0.98 to 1.23.
    double at = 0.0;
    const double pitches[] = {3200.0, 3600.0, 3000.0};
    for (double hz : pitches) {
        MixInto(out, Chirp(hz, 0.12, 1.2), 0.8f, at);
        at += 0.16;
    }
    for (int k = 0; k < 8; ++k) {
        // Each note is 60 Hz lower than the last, from 4200 down to 3780, with a 10 ms gap after
        // its 40 ms.
        MixInto(out, Chirp(4200.0 - 60.0 * k, 0.04, 0.9), 0.6f, at);
        at += 0.05;
    }
    MixInto(out, Chirp(2800.0, 0.25, 1.5), 0.9f, at + 0.1);
    out = ReverbMono(out, {0.6f, 0.4f, 0.3f});
    out.resize(Samples(1.8));
    // The fade covers 1.3 to 1.8 s, after the last note has ended, so it shapes just the reverb
    // tail.
    FadeEdges(out, 0.0, 0.5);
    return AsAudio(out);
}

// A raven's caw: a hoarse, falling cry.
Mono Caw(double hz, double seconds, Rng& rng) {
    // The pitch falls from 1.15 to 0.85 times hz: 420 gives 483 down to 357. A modulator at half
    // the carrier's pitch adds tones between the harmonics, which makes the voice hoarse.
    ToneDef voice;
    voice.wave = Wave::Saw;
    voice.fromHz = hz * 1.15;
    voice.toHz = hz * 0.85;
    voice.seconds = seconds;
    voice.fmRatio = 0.5;
    voice.fmIndex = 2.0;
    Mono caw = Tone(voice);
    Mono rasp = Noise(NoiseColour::White, seconds, rng);
    MixInto(caw, rasp, 0.4f);
    // Copied before either filter runs, so both bands are cut from the same raw mix. Taken after
    // the 1800 Hz filter, the copy would have little left around 1000 Hz.
    Mono low = caw;
    Filter(low, FilterType::BandPass, 1000.0, 3.0);
    Filter(caw, FilterType::BandPass, 1800.0, 3.5);
    MixInto(caw, low, 0.9f);
    ApplyCurve(caw, {{0.0, 0.0f}, {0.03, 1.0f}, {seconds * 0.6, 0.8f}, {seconds, 0.0f}});
    return caw;
}

Audio Raven(Rng& rng) {
    Mono out;
    MixInto(out, Caw(420.0, 0.32, rng), 1.0f, 0.0);
    // Starts 0.13 s after the first caw ends, a little lower, shorter and quieter.
    MixInto(out, Caw(400.0, 0.28, rng), 0.85f, 0.45);
    out = ReverbMono(out, {0.7f, 0.5f, 0.35f});
    out.resize(Samples(1.5));
    FadeEdges(out, 0.0, 0.4);
    return AsAudio(out);
}

Audio RainLoop(Rng& rng) {
    double length = 16.0 + kBedCrossfade;
    Mono rain = Rain(length, rng);
    CrossfadeLoop(rain, kBedCrossfade);
    return AsAudio(rain);
}

Audio LandmarkBed(Rng& rng) {
    double length = 20.0 + kBedCrossfade;
    Mono bed = Wind(length, 450.0, rng);
    Mono howl = Noise(NoiseColour::White, length, rng);
    // A narrow band turns the noise into a whistle whose centre climbs from 500 to 900 Hz over the
    // whole render. The crossfade at the loop end hides the drop back to 500.
    FilterSweep(howl, FilterType::BandPass, 500.0, 900.0, 8.0);
    Wander(howl, 0.2, 0.0f, 0.5f, rng);
    MixInto(bed, howl, 0.4f);
    // Distant guns, far enough to be felt more than heard.
    for (int i = 0; i < 4; ++i) {
        Mono far = Boom(1.8, 40.0, 0.1, rng);
        OnePoleLowPass(far, 300.0);
        // The guns start near 2, 7, 12 and 17 s, each up to 2 s late. One that rings past 20 s is
        // not cut off: the crossfade carries that stretch over into the head.
        MixInto(bed, far, 0.2f, 2.0 + i * 5.0 + rng.Range(0.0f, 2.0f));
    }
    bed.resize(Samples(length));
    CrossfadeLoop(bed, kBedCrossfade);
    return AsAudio(bed);
}

Audio BattlefieldBed(Rng& rng) {
    double length = 20.0 + kBedCrossfade;
    Mono bed = Rain(length, rng);
    // Lowers the rain alone, before the wind and the shells are added at their own gains.
    Scale(bed, 0.6f);
    MixInto(bed, Wind(length, 350.0, rng), 0.8f);
    for (int i = 0; i < 6; ++i) {
        Mono far = Boom(1.8, 38.0, 0.2, rng);
        OnePoleLowPass(far, 400.0);
        // Shells come 3.2 s apart plus up to 1.5 s, so the spacing varies but their order does
        // not; the last starts by 18.5 s.
        MixInto(bed, far, 0.35f, 1.0 + i * 3.2 + rng.Range(0.0f, 1.5f));
    }
    bed.resize(Samples(length));
    CrossfadeLoop(bed, kBedCrossfade);
    return AsAudio(bed);
}

// Engine and track loops repeat whole cycles of their periodic parts in the loop length, so the seam
// lands on matching phase; their noise is cross-faded.
Audio TankEngineLoop(Rng& rng) {
    double loop = 6.0;
    double length = loop + 0.5;
    // Must give a whole number of cycles in the loop. At 16.1 there would be 96.6, and the throb
    // would jump at the seam.
    double firing = 16.0;  // cylinder firings per second: 96 in the loop
    Mono engine(Samples(length), 0.0f);
    for (int harmonic = 1; harmonic <= 6; ++harmonic) {
        ToneDef def;
        // Harmonics of 32 Hz, from 32 to 192. Each makes a whole number of cycles in 6 s, the
        // lowest 192, so they all meet the seam in phase.
        def.fromHz = def.toHz = firing * 2.0 * harmonic;
        def.seconds = length;
        MixInto(engine, Tone(def), 0.6f / harmonic);
    }
    Mono growl = Noise(NoiseColour::Brown, length, rng);
    Filter(growl, FilterType::LowPass, 250.0);
    MixInto(engine, growl, 0.8f);
    for (std::size_t i = 0; i < engine.size(); ++i) {
        // Swings the level between 0.5 and 1.0 sixteen times a second. It is applied after the
        // growl is mixed in, so tones and noise throb together.
        double pulse = 0.75 + 0.25 * std::sin(2.0 * kPi * firing * Seconds(i));
        engine[i] *= static_cast<float>(pulse);
    }
    Saturate(engine, 1.5f);
    // Comes after the pulse and the saturation, so that anything they put below 25 Hz is removed
    // as well.
    Filter(engine, FilterType::HighPass, 25.0);
    CrossfadeLoop(engine, 0.5);
    return AsAudio(engine);
}

Audio TankTracksLoop(Rng& rng) {
    double loop = 6.0;
    double length = loop + 0.5;
    Mono tracks = Noise(NoiseColour::Pink, length, rng);
    Filter(tracks, FilterType::BandPass, 600.0, 1.0);
    Scale(tracks, 0.5f);
    // Track links hitting the sprockets: nine a second, each a short metallic clank.
    double rate = 9.0;
    // 6.5 s at nine a second gives 58 clanks: 54 in the loop and 4 in the stretch that is blended
    // into the head.
    for (int i = 0; i < static_cast<int>(length * rate); ++i) {
        // Three pitches and, below, two accents make a pattern of six clanks. 54 is a multiple of
        // six, so clank 54 matches clank 0 in pitch and accent and the beat runs on across the
        // seam. A new rate should keep that.
        double hz = 1400.0 + 200.0 * (i % 3);
        Mono clank = Burst(NoiseColour::White, 0.06, FilterType::BandPass, hz, 5.0, 0.0005, 0.012, rng);
        MixInto(clank, Blip(Wave::Triangle, hz * 0.7, hz * 0.7, 0.06, 0.015), 0.3f);
        MixInto(tracks, clank, (i % 2 ? 0.6f : 1.0f) * rng.Range(0.7f, 1.0f), i / rate);
    }
    // One chirp stretched over the whole render at a steady 2300 Hz: it swells until 1.3 s and
    // then dies away to the end.
    Mono squeal = Chirp(2300.0, length, 1.0);
    Filter(squeal, FilterType::BandPass, 2300.0, 4.0);
    Wander(squeal, 0.5, 0.0f, 0.2f, rng);
    MixInto(tracks, squeal, 0.2f);
    tracks.resize(Samples(length));
    CrossfadeLoop(tracks, 0.5);
    return AsAudio(tracks);
}

// Shots start gap seconds apart, each up to a fifth of a gap late, so they stay in order. Seven
// shots at 0.09 s all start within 0.56 s. The buffer grows to wherever the last shot ends, so the
// callers bring it to a fixed length with Cut.
Mono Volley(int shots, double gap, double distance, Rng& rng) {
    Mono out;
    for (int i = 0; i < shots; ++i) {
        MixInto(out, Shot(distance, rng), rng.Range(0.7f, 1.0f), i * gap + rng.Range(0.0f, gap * 0.2f));
    }
    return out;
}

// Gives exactly the asked length, padding with silence or cutting, and fades the last 30 percent:
// at 2.0 s the fade starts at 1.4 s. The sound is taken by value, so the caller's buffer stays as
// it was.
Mono Cut(Mono sound, double seconds) {
    sound.resize(Samples(seconds), 0.0f);
    FadeEdges(sound, 0.0, seconds * 0.3);
    return sound;
}

Audio Aircraft(Rng& rng) {
    // A propeller plane passing over: rising, peaking overhead with its pitch falling, fading away.
    double length = 10.0;
    ToneDef prop;
    prop.wave = Wave::Saw;
    prop.fromHz = 92.0;
    prop.toHz = 74.0;
    prop.seconds = length;
    Mono engine = Tone(prop);
    // The definition is reused with both pitches doubled, which adds the octave above with the
    // same relative fall.
    prop.fromHz = 184.0;
    prop.toHz = 148.0;
    MixInto(engine, Tone(prop), 0.5f);
    Filter(engine, FilterType::LowPass, 900.0);
    Mono roar = Noise(NoiseColour::Pink, length, rng);
    FilterSweep(roar, FilterType::LowPass, 600.0, 1800.0, 0.7);
    MixInto(engine, roar, 0.8f);
    // Shaped before the reverb, so that the echo of the peak can ring on under the falling engine;
    // the trim and fade below then close what is left of it.
    ApplyCurve(engine, {{0.0, 0.0f}, {3.0, 0.25f}, {5.5, 1.0f}, {7.0, 0.6f}, {10.0, 0.0f}});
    Mono out = ReverbMono(engine, {0.6f, 0.5f, 0.2f});
    out.resize(Samples(length));
    FadeEdges(out, 0.0, 0.5);
    return AsAudio(out);
}

// A lark far up over a field: a long run of quick, rising and falling notes.
Mono LarkSong(double seconds, Rng& rng) {
    Mono song;
    double at = 0.0;
    // The last note starts more than 0.1 s before the end and lasts 0.05 s, so the song stays
    // within the given length. At 0.1 s or less it comes back empty.
    while (at < seconds - 0.1) {
        double hz = rng.Range(3400.0f, 5200.0f);
        MixInto(song, Chirp(hz, 0.05, rng.Range(0.85f, 1.25f)), rng.Range(0.5f, 1.0f), at);
        // The shortest step is longer than a note, so notes do not overlap.
        at += rng.Range(0.06f, 0.11f);
    }
    return song;
}

Audio QuietFieldBed(Rng& rng) {
    double length = 20.0 + kBedCrossfade;
    Mono bed = Wind(length, 380.0, rng);
    Scale(bed, 0.7f);
    Mono breath = Noise(NoiseColour::White, length, rng);
    Filter(breath, FilterType::BandPass, 1400.0, 0.6);
    Wander(breath, 0.15, 0.0f, 0.25f, rng);
    MixInto(bed, breath, 0.3f);
    // The first bird back on the field, far off, twice, well inside the loop.
    for (double at : {4.0, 13.0}) {
        MixInto(bed, LarkSong(rng.Range(2.0f, 3.0f), rng), 0.03f, at + rng.Range(0.0f, 1.0f));
    }
    bed = ReverbMono(bed, {0.7f, 0.5f, 0.25f});
    bed.resize(Samples(length));
    CrossfadeLoop(bed, kBedCrossfade);
    return AsAudio(bed);
}

Audio ParkBed(Rng& rng) {
    double length = 20.0 + kBedCrossfade;
    Mono bed = Wind(length, 900.0, rng);
    Scale(bed, 0.45f);
    Mono leaves = Noise(NoiseColour::White, length, rng);
    Filter(leaves, FilterType::BandPass, 6000.0, 0.7);
    Wander(leaves, 0.4, 0.0f, 0.25f, rng);
    MixInto(bed, leaves, 0.35f);
    // A spring morning's birds: small ones all round, a lark high up.
    for (int i = 0; i < 12; ++i) {
        // The last bird starts by 0.8 + 11 * 1.55 + 0.6 = 18.45 s, and even four notes end before
        // 19 s, ahead of the crossfade stretch.
        double at = 0.8 + i * 1.55 + rng.Range(0.0f, 0.6f);
        double hz = rng.Range(2600.0f, 4600.0f);
        // The range stays below 3 and the cast drops the fraction, so this gives 2, 3 or 4 notes.
        int notes = 2 + static_cast<int>(rng.Range(0.0f, 3.0f));
        for (int k = 0; k < notes; ++k) {
            MixInto(bed, Chirp(hz * (1.0 + 0.06 * k), 0.08, 1.2), 0.07f, at + 0.12 * k);
        }
    }
    MixInto(bed, LarkSong(4.0, rng), 0.025f, 9.0);
    bed = ReverbMono(bed, {0.5f, 0.4f, 0.2f});
    bed.resize(Samples(length));
    CrossfadeLoop(bed, kBedCrossfade);
    return AsAudio(bed);
}

}  // namespace

// The loop flag does not make a recipe seamless: each looping entry's recipe closes its own loop
// with CrossfadeLoop, and a new one must too. The id is more than a path, because it also seeds
// the recipe's rng, so renaming a clip changes how it sounds.
std::vector<Clip> AmbienceClips() {
    return {
        {"ambience/forest_loop", true, Mastering::Bed,
         "Forest bed: wind in the leaves, far small birds (20 s)", ForestLoop},
        {"ambience/forest_birds", false, Mastering::Effect,
         "AudioControl_Forest clip 0: a songbird, every 15-25 s", ForestBirds},
        {"ambience/raven", false, Mastering::Effect, "AudioControl_Forest clip 1: raven calls, every 10-20 s",
         Raven},
        {"ambience/rain_loop", true, Mastering::Bed, "AudioControl_Advance clip 0: steady rain (16 s)",
         RainLoop},
        {"ambience/landmark_bed", true, Mastering::Bed,
         "AudioControl_Landmark clip 0: cold wind, very distant guns (20 s)", LandmarkBed},
        {"ambience/battlefield_bed", true, Mastering::Bed,
         "Battlefield clip 0 (loop channel 1): rain, wind and far shelling (20 s)", BattlefieldBed},
        {"ambience/tank_engine_loop", true, Mastering::Bed, "Battlefield clip 1: tank engine (6 s)",
         TankEngineLoop},
        {"ambience/tank_tracks_loop", true, Mastering::Bed, "Battlefield clip 2: tank tracks clanking (6 s)",
         TankTracksLoop},
        {"ambience/explosion_near", false, Mastering::Effect, "Battlefield clip 3: a shell explodes close by",
         [](Rng& rng) { return AsAudio(Cut(Boom(2.0, 45.0, 0.9, rng), 2.0)); }},
        {"ambience/explosion_debris", false, Mastering::Effect,
         "Battlefield clip 4: earth and debris after an explosion",
         [](Rng& rng) {
             Mono out = Boom(1.2, 35.0, 0.3, rng);
             Scale(out, 0.5f);
             // Made as long as the clip, so that the crackles have room after the boom. They swell
             // to full level at 0.15 s and die away by 1.9 s, so the earth seems to come down
             // after the blast.
             Mono debris = Silence(1.9);
             Crackle(debris, 40, 0.03, 900.0, 0.1f, 0.5f, rng);
             ApplyCurve(debris, {{0.0, 0.0f}, {0.15, 1.0f}, {1.9, 0.0f}});
             MixInto(out, debris, 1.0f);
             return AsAudio(Cut(out, 1.9));
         }},
        {"ambience/aircraft_flyover", false, Mastering::Effect,
         "Battlefield 02 clip 5: aircraft fly over before the bombs (10 s)", Aircraft},
        {"ambience/rifle_shot_1", false, Mastering::Distant, "battlefieldClips: a rifle shot, mid distance",
         [](Rng& rng) { return AsAudio(Cut(Shot(0.4, rng), 0.9)); }},
        {"ambience/rifle_shot_2", false, Mastering::Distant, "battlefieldClips: two rifle shots, far",
         [](Rng& rng) { return AsAudio(Cut(Volley(2, 0.45, 0.7, rng), 1.6)); }},
        {"ambience/gunfire_distant_1", false, Mastering::Distant, "battlefieldClips: far machine-gun burst",
         [](Rng& rng) { return AsAudio(Cut(Volley(7, 0.09, 0.85, rng), 1.6)); }},
        {"ambience/gunfire_distant_2", false, Mastering::Distant, "battlefieldClips: scattered far gunfire",
         [](Rng& rng) {
             Mono out;
             for (int i = 0; i < 5; ++i) {
                 // Shots start at random within the first second and need no order, since mixing
                 // adds them up; at least 0.9 s remains before the cut.
                 MixInto(out, Shot(rng.Range(0.6f, 1.0f), rng), rng.Range(0.5f, 1.0f), rng.Range(0.0f, 1.0f));
             }
             return AsAudio(Cut(out, 1.9));
         }},
        {"ambience/machine_gun_burst", false, Mastering::Distant,
         "battlefieldClips2: machine gun, mid distance",
         [](Rng& rng) { return AsAudio(Cut(Volley(10, 0.075, 0.5, rng), 1.6)); }},
        {"ambience/explosion_distant_1", false, Mastering::Distant, "battlefieldClips2: far shell burst",
         [](Rng& rng) { return AsAudio(Cut(Boom(2.0, 40.0, 0.4, rng), 2.0)); }},
        {"ambience/explosion_distant_2", false, Mastering::Distant,
         "battlefieldClips2: far heavy shell, rumble",
         [](Rng& rng) {
             Mono out = Boom(2.0, 33.0, 0.25, rng);
             OnePoleLowPass(out, 700.0);
             return AsAudio(Cut(out, 2.0));
         }},
        {"ambience/quiet_field_loop", true, Mastering::Bed,
         "Reconciliation bed: soft wind over a silent field, a far lark (20 s)", QuietFieldBed},
        {"ambience/park_loop", true, Mastering::Bed, "Park bed: a spring breeze in the leaves, birds (20 s)",
         ParkBed},
    };
}

}  // namespace tw::synth
