// One-shot effects the chapters play through their sound lists, plus the few short loops that a
// scene keeps running (fire, radio static, clock, heart monitor).
#include <cmath>

#include "Clip.h"
#include "RecipeKit.h"

namespace tw::synth {

namespace {

// Ends an effect that carries a reverb or echo tail at `seconds`, fading the last `fade` seconds.
Mono Trim(Mono sound, double seconds, double fade) {
    // The resize pads a short sound with silence and cuts a long one. The fade must come after it,
    // so that it lies at the new end and a cut tail does not stop with a click.
    sound.resize(Samples(seconds), 0.0f);
    FadeEdges(sound, 0.0, fade);
    return sound;
}

// Two rising notes, A5 and then E6 0.18 s later, each doubled by bell and music box. The final
// fade starts at 0.9 s, so what still rings there is let down gently.
Audio Hint(Rng& rng) {
    Mono out;
    MixInto(out, NoteOf(Instrument::Bell, "A5", 0.1, 0.6f, rng), 0.7f);
    MixInto(out, NoteOf(Instrument::MusicBox, "A5", 0.1, 0.8f, rng), 0.6f);
    MixInto(out, NoteOf(Instrument::Bell, "E6", 0.1, 0.6f, rng), 0.7f, 0.18);
    MixInto(out, NoteOf(Instrument::MusicBox, "E6", 0.1, 0.8f, rng), 0.6f, 0.18);
    Mono shimmer = Noise(NoiseColour::White, 0.9, rng);
    Filter(shimmer, FilterType::HighPass, 7000.0);
    // Attack, decay and release add up to 0.9 s, the whole length of the noise, so the shimmer
    // swells and sinks without a steady part.
    ApplyAdsr(shimmer, {0.3, 0.2, 0.4f, 0.4});
    MixInto(out, shimmer, 0.06f, 0.1);
    return AsAudio(Trim(ReverbMono(out, {0.6f, 0.4f, 0.3f}), 1.5, 0.6));
}

// The noise click is shorter than the 0.05 s blip and starts with it, so the blip sets the length.
// With no reverb there is no tail to trim.
Audio DialogueTick(Rng& rng) {
    Mono out = Blip(Wave::Sine, 1900.0, 1500.0, 0.05, 0.008);
    MixInto(out, Burst(NoiseColour::White, 0.02, FilterType::BandPass, 4500.0, 3.0, 0.0002, 0.002, rng),
            0.3f);
    return AsAudio(out);
}

Audio FootstepFloor(Rng& rng) {
    Mono out = Burst(NoiseColour::Pink, 0.16, FilterType::LowPass, 900.0, 0.9, 0.002, 0.025, rng);
    MixInto(out, Blip(Wave::Sine, 140.0, 90.0, 0.12, 0.025), 0.5f);
    // A lighter, brighter second contact 45 ms after the first. It ends at 0.105 s, inside the
    // 0.16 s of the main burst.
    MixInto(out, Burst(NoiseColour::White, 0.06, FilterType::BandPass, 2500.0, 1.5, 0.001, 0.008, rng), 0.2f,
            0.045);
    return AsAudio(out);
}

Audio FootstepGrass(Rng& rng) {
    Mono out = Noise(NoiseColour::White, 0.24, rng);
    Filter(out, FilterType::BandPass, 3200.0, 0.8);
    ApplyAdsr(out, {0.02, 0.06, 0.35f, 0.12});
    // The clicks go in after the envelope, so they keep their own level wherever they land in the
    // step. Before it, the late ones would be faded along with the noise.
    Crackle(out, 14, 0.01, 2500.0, 0.3f, 0.8f, rng);
    MixInto(out, Burst(NoiseColour::Pink, 0.1, FilterType::LowPass, 400.0, 0.8, 0.003, 0.02, rng), 0.8f);
    return AsAudio(out);
}

Audio FootstepMud(Rng& rng) {
    Mono out = Noise(NoiseColour::Pink, 0.3, rng);
    // The band rises from 300 to 1400 Hz while the envelope runs, which gives the wet, sucking
    // sound; the brown noise below adds the weight.
    FilterSweep(out, FilterType::BandPass, 300.0, 1400.0, 3.0);
    ApplyAdsr(out, {0.01, 0.08, 0.4f, 0.15});
    MixInto(out, Burst(NoiseColour::Brown, 0.15, FilterType::LowPass, 300.0, 0.9, 0.003, 0.03, rng), 1.0f);
    return AsAudio(out);
}

Audio DoorOpen(Rng& rng) {
    Mono out = Burst(NoiseColour::White, 0.05, FilterType::BandPass, 2200.0, 3.0, 0.0005, 0.006, rng);
    MixInto(out, Blip(Wave::Square, 900.0, 700.0, 0.04, 0.006), 0.2f);
    // The creak: a slow buzz, its rate wandering, heard through the door's wooden resonances.
    ToneDef creak;
    creak.wave = Wave::Saw;
    creak.fromHz = 38.0;
    creak.toHz = 55.0;
    creak.seconds = 0.9;
    creak.vibratoHz = 3.0;
    creak.vibratoCents = 250.0;
    Mono wood = Tone(creak);
    // The copy must be taken before the first filter, so that both bands are cut from the same raw
    // buzz. Filtering one after the other would leave little of either.
    Mono body = wood;
    Filter(wood, FilterType::BandPass, 1100.0, 6.0);
    Filter(body, FilterType::BandPass, 2300.0, 8.0);
    MixInto(wood, body, 0.6f);
    ApplyAdsr(wood, {0.12, 0.2, 0.7f, 0.3});
    MixInto(out, wood, 1.2f, 0.08);
    // The creak starts at 0.08 s and ends at 0.98, so 1.15 s leaves a short stretch for the
    // reverb. The fade begins at 0.95, just as the creak closes.
    return AsAudio(Trim(ReverbMono(out, {0.3f, 0.5f, 0.15f}), 1.15, 0.2));
}

// Low noise and a falling sine make the thud, and a thin click 30 ms later stands for the latch.
// The dry layers end by 0.4 s; the last 0.2 s is reverb under the fade.
Audio DoorClose(Rng& rng) {
    Mono out = Burst(NoiseColour::Brown, 0.4, FilterType::LowPass, 500.0, 0.9, 0.001, 0.06, rng);
    MixInto(out, Blip(Wave::Sine, 110.0, 70.0, 0.3, 0.07), 0.8f);
    MixInto(out, Burst(NoiseColour::White, 0.04, FilterType::BandPass, 2600.0, 3.0, 0.0005, 0.005, rng), 0.4f,
            0.03);
    return AsAudio(Trim(ReverbMono(out, {0.3f, 0.5f, 0.2f}), 0.6, 0.2));
}

// One puppy yip: a quick rise and fall of a buzzy voice through two mouth resonances.
Mono Yip(double pitch, Rng& rng) {
    ToneDef voice;
    voice.wave = Wave::Saw;
    voice.fromHz = pitch;
    // The pitch drops by 30 percent over the yip: a voice started at 720 Hz ends at 504.
    voice.toHz = pitch * 0.7;
    voice.seconds = 0.14;
    Mono raw = Tone(voice);
    Mono breath = Noise(NoiseColour::White, 0.14, rng);
    MixInto(raw, breath, 0.15f);
    // Both bands need their own copy of the voice with its breath noise, because Filter changes
    // the buffer it is given.
    Mono low = raw;
    Mono high = raw;
    Filter(low, FilterType::BandPass, 1100.0, 4.0);
    Filter(high, FilterType::BandPass, 2600.0, 5.0);
    MixInto(low, high, 0.7f);
    // The last point sits at 0.14 s, the length of the voice, so the yip ends in silence. A change
    // to `voice.seconds` needs the breath length and these points changed too.
    ApplyCurve(low, {{0.0, 0.0f}, {0.012, 1.0f}, {0.05, 0.9f}, {0.14, 0.0f}});
    return low;
}

// The second yip is higher and a little softer. It starts at 0.22 s, 80 ms after the first has
// ended, so the two stay separate.
Audio DogBark(Rng& rng) {
    Mono out;
    MixInto(out, Yip(720.0, rng), 1.0f);
    MixInto(out, Yip(800.0, rng), 0.9f, 0.22);
    return AsAudio(Trim(ReverbMono(out, {0.3f, 0.5f, 0.15f}), 0.6, 0.15));
}

Audio MusicBoxTune(Rng& rng) {
    // A lullaby phrase from the baby-room track, on its own: the crib's toy playing.
    const char* notes[] = {"D6", "B5", "G5", "B5", "C6", "E6", "C6", "B5", "A5", "B5", "G5"};
    // Lengths in beats, one for each entry of `notes`; the loop's 11 must match both arrays. They
    // sum to 17 beats, or 8.5 s at half a second per beat.
    const double beats[] = {2, 1, 2, 1, 1, 1, 1, 3, 1, 1, 3};
    double beatSeconds = 60.0 / 120.0;
    Mono out;
    double at = 0.0;
    for (int i = 0; i < 11; ++i) {
        MixInto(out, NoteOf(Instrument::MusicBox, notes[i], 0.1, 0.8f, rng), 1.0f, at);
        // Each gap is stretched by 0.4 percent more than the one before, up to 4 percent on the
        // last note. This adds about 0.18 s, so `at` ends near 8.68 and the clip lasts about 9.9
        // s.
        at += beats[i] * beatSeconds * (1.0 + 0.004 * i);  // the spring runs down a little
    }
    MixInto(out, NoteOf(Instrument::MusicBox, "G4", 0.1, 0.5f, rng), 0.6f, 0.0);
    // Placed on the unstretched beat grid: beat 4 is 2.0 s, which falls about halfway through the
    // first G5.
    MixInto(out, NoteOf(Instrument::MusicBox, "D5", 0.1, 0.5f, rng), 0.5f, 4.0 * beatSeconds);
    return AsAudio(Trim(ReverbMono(out, {0.5f, 0.5f, 0.25f}), at + 1.2, 1.0));
}

Audio Portal(Rng& rng) {
    Mono air = Noise(NoiseColour::Pink, 2.0, rng);
    FilterSweep(air, FilterType::BandPass, 200.0, 3500.0, 3.0);
    // The air peaks at 1.2 s and the tone at 1.3, so the two swell almost together. Both reach
    // zero at 2.0 s, where the clip is also cut, so the reverb does not lengthen it.
    ApplyCurve(air, {{0.0, 0.0f}, {1.2, 1.0f}, {2.0, 0.0f}});
    ToneDef rise;
    rise.fromHz = 220.0;
    rise.toHz = 880.0;
    rise.seconds = 2.0;
    rise.fmRatio = 1.5;
    rise.fmIndex = 2.0;
    rise.vibratoHz = 6.0;
    rise.vibratoCents = 30.0;
    Mono shimmer = Tone(rise);
    ApplyCurve(shimmer, {{0.0, 0.0f}, {1.3, 0.6f}, {2.0, 0.0f}});
    MixInto(air, shimmer, 0.25f);
    return AsAudio(Trim(ReverbMono(air, {0.7f, 0.4f, 0.35f}), 2.0, 0.3));
}

// The sine sits an octave below the noise band and does not glide: Tick(3200) rings at 1600 Hz.
// ClockTick and TimeWarp share this sound.
Mono Tick(double hz, Rng& rng) {
    Mono out = Burst(NoiseColour::White, 0.03, FilterType::BandPass, hz, 6.0, 0.0002, 0.004, rng);
    MixInto(out, Blip(Wave::Sine, hz * 0.5, hz * 0.5, 0.03, 0.004), 0.4f);
    return out;
}

Audio ClockTick(Rng& rng) {
    // One second, tick on the first half and tock on the second; silent at both ends, so it loops.
    Mono out = Silence(1.0);
    // Tick and tock are half a second apart, also across the loop point: from 0.56 to the end is
    // 0.44 s, and 0.06 more leads to the next tick.
    MixInto(out, Tick(3200.0, rng), 1.0f, 0.06);
    MixInto(out, Tick(2400.0, rng), 0.8f, 0.56);
    // Pins the clip to exactly one second, since any extra samples would make a looping clock run
    // slow.
    out.resize(Samples(1.0));
    return AsAudio(out);
}

// Nothing here is random; the unnamed parameter keeps the signature the same as the other recipes
// in the table.
Audio MonitorBeep(Rng&) {
    Mono out = Silence(1.0);
    ToneDef beep;
    beep.fromHz = beep.toHz = 988.0;
    beep.seconds = 0.14;
    Mono tone = Tone(beep);
    ApplyAdsr(tone, {0.005, 0.02, 0.8f, 0.03});
    // The beep runs from 0.06 to 0.20 s, so the loop point lies in silence and needs no crossfade.
    MixInto(out, tone, 1.0f, 0.06);
    out.resize(Samples(1.0));
    return AsAudio(out);
}

Audio CameraFlash(Rng& rng) {
    Mono out = Burst(NoiseColour::White, 0.06, FilterType::HighPass, 2000.0, 0.7, 0.0003, 0.008, rng);
    // A second, duller click 50 ms after the first, like a shutter closing again.
    MixInto(out, Burst(NoiseColour::White, 0.05, FilterType::BandPass, 1500.0, 2.0, 0.0003, 0.01, rng), 0.6f,
            0.05);
    ToneDef whine;
    whine.fromHz = 5200.0;
    whine.toHz = 2400.0;
    whine.seconds = 0.5;
    Mono charge = Tone(whine);
    // The whine falls from 5200 to 2400 Hz over half a second, but this envelope lets it die away
    // much sooner, so mostly the upper part of the glide is heard.
    ApplyPercussive(charge, 0.01, 0.12);
    MixInto(out, charge, 0.12f, 0.04);
    return AsAudio(Trim(ReverbMono(out, {0.3f, 0.4f, 0.2f}), 0.6, 0.2));
}

// The notes start 0.07 s apart with up to 0.03 s of random delay. The delay is smaller than the
// spacing, so they stay in written order.
Audio Sparkle(Rng& rng) {
    Mono out;
    const char* notes[] = {"E6", "B6", "G#6", "E7", "C#7", "B6", "F#7", "E7"};
    for (int i = 0; i < 8; ++i) {
        MixInto(out, NoteOf(Instrument::Bell, notes[i], 0.05, rng.Range(0.4f, 0.8f), rng), 0.5f,
                0.07 * i + rng.Range(0.0f, 0.03f));
    }
    Mono air = Noise(NoiseColour::White, 1.0, rng);
    Filter(air, FilterType::HighPass, 8000.0);
    // These times use 0.9 s of the one-second noise and leave 0.1 s at the sustain level.
    ApplyAdsr(air, {0.1, 0.3, 0.3f, 0.5});
    MixInto(out, air, 0.08f);
    return AsAudio(Trim(ReverbMono(out, {0.6f, 0.3f, 0.3f}), 1.6, 0.7));
}

// Two sines, at 3400 and about 5100 Hz, ring together, and the upper one dies faster, as small
// metal parts do. A lower ping follows at 0.18 s.
Audio GrenadePin(Rng& rng) {
    Mono out = Blip(Wave::Sine, 3400.0, 3400.0, 0.4, 0.07);
    MixInto(out, Blip(Wave::Sine, 5100.0, 5050.0, 0.3, 0.04), 0.5f);
    MixInto(out, Burst(NoiseColour::White, 0.03, FilterType::HighPass, 3000.0, 0.7, 0.0003, 0.004, rng),
            0.5f);
    MixInto(out, Blip(Wave::Sine, 2700.0, 2650.0, 0.2, 0.03), 0.4f, 0.18);
    return AsAudio(Trim(ReverbMono(out, {0.3f, 0.5f, 0.15f}), 0.55, 0.15));
}

Audio RocksExplode(Rng& rng) {
    Mono out = Boom(1.9, 50.0, 1.0, rng);
    // Stone fragments landing after the blast.
    for (int i = 0; i < 18; ++i) {
        // Fragments land between 0.25 and 1.45 s, after the first blow of the blast and before the
        // closing fade at 1.7 s.
        double at = 0.25 + rng.Range(0.0f, 1.2f);
        Mono knock = Burst(NoiseColour::White, 0.05, FilterType::BandPass, rng.Range(900.0f, 2600.0f), 4.0,
                           0.0005, 0.008, rng);
        // Later fragments are softer: the factor falls from about 1.03 at 0.25 s to 0.23 at 1.45
        // s. It would turn negative after 1.8 s, so the time range and this formula belong
        // together.
        MixInto(out, knock, rng.Range(0.05f, 0.2f) * static_cast<float>(1.2 - at / 1.5), at);
    }
    return AsAudio(Trim(out, 2.0, 0.3));
}

Audio FireCrackle(Rng& rng) {
    // Four seconds of fire, rendered longer and cross-faded into a loop.
    Mono roar = Noise(NoiseColour::Brown, 4.5, rng);
    Filter(roar, FilterType::LowPass, 500.0);
    // Only the roar wanders. The pops are built in their own buffer and mixed in afterwards, so
    // they stay sharp when the roar sinks.
    Wander(roar, 2.0, 0.6f, 1.0f, rng);
    Mono pops = Silence(4.5);
    Crackle(pops, 70, 0.012, 3000.0, 0.1f, 0.6f, rng);
    // A few longer, lower pops over the many short, bright ones. Crackle keeps the buffer at 4.5
    // s, so the mix does not lengthen the roar before the crossfade.
    Crackle(pops, 12, 0.03, 1200.0, 0.3f, 0.8f, rng);
    MixInto(roar, pops, 1.0f);
    // The half-second overlap accounts for the extra length: 4.5 s rendered gives a loop of 4 s.
    // Adding sounds after this step could break the join.
    CrossfadeLoop(roar, 0.5);
    return AsAudio(roar);
}

Audio MatchStrike(Rng& rng) {
    Mono scratch = Noise(NoiseColour::White, 0.25, rng);
    FilterSweep(scratch, FilterType::BandPass, 1800.0, 4500.0, 1.5);
    ApplyAdsr(scratch, {0.01, 0.05, 0.7f, 0.08});
    Crackle(scratch, 10, 0.008, 3500.0, 0.3f, 0.7f, rng);
    Mono flare = Noise(NoiseColour::Pink, 0.9, rng);
    FilterSweep(flare, FilterType::LowPass, 3000.0, 700.0, 0.8);
    ApplyAdsr(flare, {0.03, 0.25, 0.3f, 0.4});
    Mono out;
    MixInto(out, scratch, 1.0f);
    // The flare starts at 0.18 s, while the 0.25 s scratch is still sounding, so the two overlap
    // by 70 ms. It ends at 1.08 s, just inside the trimmed length.
    MixInto(out, flare, 0.9f, 0.18);
    return AsAudio(Trim(out, 1.1, 0.3));
}

Audio WaterSplash(Rng& rng) {
    Mono splash = Noise(NoiseColour::White, 0.6, rng);
    FilterSweep(splash, FilterType::BandPass, 700.0, 2500.0, 1.0);
    // The envelope must come before the droplets, which start as late as 0.55 s. By then it has
    // almost silenced the splash and would silence them as well.
    ApplyPercussive(splash, 0.005, 0.12);
    // Droplets: tiny rising resonances.
    for (int i = 0; i < 14; ++i) {
        double hz = rng.Range(900.0f, 2400.0f);
        // Each droplet glides up to 1.6 times its starting pitch, for example from 1000 to 1600
        // Hz, within 40 ms.
        MixInto(splash, Blip(Wave::Sine, hz, hz * 1.6, 0.04, 0.012), rng.Range(0.05f, 0.15f),
                0.05 + rng.Range(0.0f, 0.5f));
    }
    Mono hiss = Noise(NoiseColour::White, 1.3, rng);
    Filter(hiss, FilterType::HighPass, 3500.0);
    ApplyCurve(hiss, {{0.0, 0.0f}, {0.25, 0.5f}, {0.6, 0.35f}, {1.3, 0.0f}});
    // The hiss outlasts the splash: starting at 0.1 s it ends at 1.4, and the trim to 1.5 s keeps
    // it whole.
    MixInto(splash, hiss, 0.5f, 0.1);
    return AsAudio(Trim(splash, 1.5, 0.4));
}

Audio RadioStatic(Rng& rng) {
    Mono hiss = Noise(NoiseColour::White, 3.4, rng);
    Filter(hiss, FilterType::BandPass, 2500.0, 0.6);
    // The wander is applied before the crackle, so the hiss swells and sinks while the clicks keep
    // their full strength.
    Wander(hiss, 6.0, 0.5f, 1.0f, rng);
    Crackle(hiss, 40, 0.006, 2000.0, 0.3f, 1.0f, rng);
    // The 3.4 s rendered less the 0.4 s overlap leaves a loop of 3 s.
    CrossfadeLoop(hiss, 0.4);
    return AsAudio(hiss);
}

Audio RadioBeeps(Rng& rng) {
    Mono out = Noise(NoiseColour::White, 1.6, rng);
    Filter(out, FilterType::BandPass, 2500.0, 0.7);
    // Turned down before the beeps are mixed in, so the noise stays a background and the beeps
    // keep their level.
    Scale(out, 0.12f);
    // "· · —  ·": a call sign tapped out over a quiet carrier.
    const double starts[] = {0.1, 0.28, 0.46, 0.95};
    const double lengths[] = {0.1, 0.1, 0.35, 0.1};
    for (int i = 0; i < 4; ++i) {
        ToneDef beep;
        beep.fromHz = beep.toHz = 820.0;
        beep.seconds = lengths[i];
        Mono tone = Tone(beep);
        ApplyAdsr(tone, {0.005, 0.01, 0.9f, 0.01});
        MixInto(out, tone, 0.7f, starts[i]);
    }
    // Softens both ends of the noise, which would otherwise start and stop abruptly. The last beep
    // ends at 1.05 s, well before the closing fade at 1.4.
    FadeEdges(out, 0.05, 0.2);
    return AsAudio(out);
}

Audio RadioTune(Rng& rng) {
    Mono out = Noise(NoiseColour::White, 1.8, rng);
    Filter(out, FilterType::BandPass, 2200.0, 0.7);
    // The noise thins out as the station is found: it drops from 0.8 to 0.15 by 1.4 s, while the
    // steady tone is sounding.
    ApplyCurve(out, {{0.0, 0.8f}, {0.9, 0.5f}, {1.4, 0.15f}});
    ToneDef sweep;
    sweep.fromHz = 2400.0;
    sweep.toHz = 600.0;
    sweep.seconds = 1.0;
    sweep.vibratoHz = 9.0;
    sweep.vibratoCents = 80.0;
    Mono whistle = Tone(sweep);
    ApplyAdsr(whistle, {0.1, 0.2, 0.7f, 0.3});
    MixInto(out, whistle, 0.35f, 0.1);
    ToneDef carrier;
    carrier.fromHz = carrier.toHz = 820.0;
    carrier.seconds = 0.55;
    Mono settle = Tone(carrier);
    ApplyAdsr(settle, {0.05, 0.1, 0.8f, 0.2});
    // The steady tone begins at 1.15 s, 50 ms after the whistle has ended, and has the same 820 Hz
    // pitch as the beeps in RadioBeeps.
    MixInto(out, settle, 0.45f, 1.15);
    return AsAudio(Trim(out, 1.8, 0.3));
}

Audio BulletHitMetal(Rng& rng) {
    Mono out = Burst(NoiseColour::White, 0.05, FilterType::HighPass, 2500.0, 0.7, 0.0002, 0.006, rng);
    ToneDef ping;
    ping.fromHz = 3800.0;
    ping.toHz = 2600.0;
    ping.seconds = 0.45;
    Mono ring = Tone(ping);
    ApplyPercussive(ring, 0.001, 0.09);
    // The ring falls from 3800 to 2600 Hz and starts 5 ms late, so the click of the strike is
    // heard first. The lower sine gives the plate some body.
    MixInto(out, ring, 0.35f, 0.005);
    MixInto(out, Blip(Wave::Sine, 1300.0, 1250.0, 0.3, 0.05), 0.3f);
    return AsAudio(Trim(ReverbMono(out, {0.3f, 0.4f, 0.15f}), 0.5, 0.15));
}

// Low noise and a sine falling from 160 to 60 Hz, with no reverb, keep this dull and close. The
// layers end by 0.3 s and the trim fills up to 0.4 with silence.
Audio BulletImpact(Rng& rng) {
    Mono out = Burst(NoiseColour::Pink, 0.3, FilterType::LowPass, 700.0, 0.9, 0.001, 0.04, rng);
    MixInto(out, Blip(Wave::Sine, 160.0, 60.0, 0.25, 0.05), 0.9f);
    MixInto(out, Burst(NoiseColour::White, 0.03, FilterType::BandPass, 1800.0, 1.0, 0.0002, 0.004, rng),
            0.4f);
    return AsAudio(Trim(out, 0.4, 0.1));
}

Audio MortarWhistle(Rng& rng) {
    ToneDef fall;
    fall.fromHz = 2100.0;
    fall.toHz = 700.0;
    fall.seconds = 1.8;
    fall.vibratoHz = 7.0;
    fall.vibratoCents = 15.0;
    Mono out = Tone(fall);
    Mono air = Noise(NoiseColour::White, 1.8, rng);
    // The noise band follows the tone, with the same 2100 and 700 Hz over the same 1.8 s, so the
    // air seems to belong to the whistle. Change the two together.
    FilterSweep(air, FilterType::BandPass, 2100.0, 700.0, 8.0);
    MixInto(out, air, 0.8f);
    // Loudness grows until 1.6 s while the pitch falls, so the shell seems to come closer, then
    // drops to zero in the last 0.2 s. The curve ends with the sound, so no trim is needed.
    ApplyCurve(out, {{0.0, 0.0f}, {0.6, 0.5f}, {1.6, 1.0f}, {1.8, 0.0f}});
    return AsAudio(out);
}

Audio TankCannon(Rng& rng) {
    // Compared with RocksExplode the thump is lower and the noise a little darker; the separate
    // blast below brings back a hard front.
    Mono out = Boom(1.9, 42.0, 0.8, rng);
    Mono blast = Burst(NoiseColour::White, 0.15, FilterType::LowPass, 5000.0, 0.7, 0.0003, 0.02, rng);
    MixInto(out, blast, 0.7f);
    // This sine falls to 35 Hz, below the 42 Hz at which the thump of Boom settles, and adds
    // weight under it.
    MixInto(out, Blip(Wave::Sine, 90.0, 35.0, 0.6, 0.15), 0.8f);
    return AsAudio(Trim(out, 2.0, 0.4));
}

Audio KnifeCut(Rng& rng) {
    Mono swish = Noise(NoiseColour::White, 0.18, rng);
    FilterSweep(swish, FilterType::BandPass, 2000.0, 7000.0, 3.0);
    ApplyAdsr(swish, {0.06, 0.04, 0.5f, 0.06});
    ToneDef edge;
    edge.fromHz = 5400.0;
    edge.toHz = 5600.0;
    edge.seconds = 0.3;
    Mono ring = Tone(edge);
    ApplyPercussive(ring, 0.01, 0.06);
    Mono out;
    MixInto(out, swish, 1.0f);
    // The ring starts inside the swish and lasts until 0.35 s, so the blade is still heard while
    // the cloth tears.
    MixInto(out, ring, 0.15f, 0.05);
    // The rope or cloth giving way.
    Mono tear = Noise(NoiseColour::Pink, 0.12, rng);
    Filter(tear, FilterType::BandPass, 1200.0, 1.5);
    Crackle(tear, 8, 0.006, 1500.0, 0.4f, 0.9f, rng);
    // Applied after the crackle, so the clicks die away with the tear instead of standing out at
    // its end.
    ApplyPercussive(tear, 0.005, 0.04);
    // The tear begins at 0.17 s, just as the 0.18 s swish runs out: first the stroke, then the
    // cut.
    MixInto(out, tear, 0.8f, 0.17);
    return AsAudio(Trim(out, 0.5, 0.1));
}

Audio ShovelDig(Rng& rng) {
    Mono scrape = Noise(NoiseColour::White, 0.3, rng);
    FilterSweep(scrape, FilterType::BandPass, 2500.0, 1200.0, 2.0);
    ApplyAdsr(scrape, {0.03, 0.1, 0.5f, 0.1});
    MixInto(scrape, Blip(Wave::Triangle, 1900.0, 1700.0, 0.2, 0.05), 0.15f);
    Mono dirt = Noise(NoiseColour::Pink, 0.5, rng);
    Filter(dirt, FilterType::LowPass, 1200.0);
    Crackle(dirt, 25, 0.01, 1800.0, 0.2f, 0.6f, rng);
    // Shapes dirt and crackle together, so the grains thin out to nothing by 0.5 s.
    ApplyCurve(dirt, {{0.0, 0.0f}, {0.05, 1.0f}, {0.5, 0.0f}});
    Mono out;
    MixInto(out, scrape, 0.8f);
    // The thud comes at 0.3 s, exactly when the scrape ends, and the dirt follows 50 ms later. The
    // dirt is over at 0.85 s, just before the end of the clip.
    MixInto(out, Burst(NoiseColour::Brown, 0.2, FilterType::LowPass, 300.0, 0.8, 0.002, 0.04, rng), 0.9f,
            0.3);
    MixInto(out, dirt, 0.7f, 0.35);
    return AsAudio(Trim(out, 0.9, 0.15));
}

Audio SandbagDrop(Rng& rng) {
    Mono out = Burst(NoiseColour::Brown, 0.4, FilterType::LowPass, 350.0, 0.9, 0.002, 0.06, rng);
    MixInto(out, Blip(Wave::Sine, 95.0, 55.0, 0.3, 0.06), 0.9f);
    Mono sand = Noise(NoiseColour::White, 0.45, rng);
    Filter(sand, FilterType::BandPass, 4000.0, 0.8);
    // The sand peaks after 30 ms, slightly behind the thud, and then trickles out until the end of
    // its 0.45 s.
    ApplyCurve(sand, {{0.0, 0.0f}, {0.03, 0.5f}, {0.45, 0.0f}});
    MixInto(out, sand, 0.3f, 0.01);
    return AsAudio(Trim(out, 0.6, 0.15));
}

Audio BirdsFlyOff(Rng& rng) {
    Mono out;
    // Wing beats: soft low bursts, quick at first, thinning out as the birds climb away.
    double at = 0.0;
    for (int i = 0; i < 22; ++i) {
        Mono flap = Burst(NoiseColour::Pink, 0.06, FilterType::BandPass, rng.Range(500.0f, 900.0f), 1.2,
                          0.008, 0.015, rng);
        // The gain falls evenly from 1.0 on the first beat to about 0.19 on the last. With 50 to
        // 80 ms between beats, the last one starts somewhere from 1.05 to 1.68 s, inside the 1.8 s
        // clip.
        MixInto(out, flap, static_cast<float>(1.0 - i / 26.0), at);
        at += rng.Range(0.05f, 0.08f);
    }
    for (int i = 0; i < 5; ++i) {
        double hz = rng.Range(2800.0f, 4200.0f);
        Mono chirp = Blip(Wave::Sine, hz, hz * 1.3, 0.08, 0.03);
        // The chirps come 0.25 s apart with up to 0.1 s of random delay. Each lasts 80 ms, so they
        // cannot overlap.
        MixInto(out, chirp, 0.35f, 0.1 + 0.25 * i + rng.Range(0.0f, 0.1f));
    }
    return AsAudio(Trim(ReverbMono(out, {0.5f, 0.4f, 0.2f}), 1.8, 0.5));
}

Audio DeerRun(Rng& rng) {
    Mono out;
    // Gallop in threes, fading as the deer runs off into the trees.
    double at = 0.0;
    for (int stride = 0; stride < 6; ++stride) {
        for (int hoof = 0; hoof < 3; ++hoof) {
            // The gain is the same for the three hooves of a stride and drops from 1.0 on the
            // first stride to about 0.29 on the sixth.
            float gain = static_cast<float>(1.0 - stride / 7.0);
            MixInto(out, Burst(NoiseColour::Pink, 0.08, FilterType::LowPass, 700.0, 0.9, 0.001, 0.015, rng),
                    gain, at);
            MixInto(out, Blip(Wave::Sine, 120.0, 80.0, 0.06, 0.015), gain * 0.5f, at);
            MixInto(out, Burst(NoiseColour::White, 0.05, FilterType::BandPass, 2800.0, 1.0, 0.001, 0.01, rng),
                    gain * 0.25f, at + 0.01);
            at += 0.07;
        }
        // The extra pause separates the strides: three steps of 0.07 s plus 0.1 make 0.31 s. The
        // last hoof lands at about 1.69 s, just before the trim at 1.8.
        at += 0.1;
    }
    return AsAudio(Trim(ReverbMono(out, {0.5f, 0.5f, 0.2f}), 1.8, 0.3));
}

Audio AcornsFall(Rng& rng) {
    Mono out;
    for (int nut = 0; nut < 5; ++nut) {
        // The nuts start about 0.12 s apart while one takes over 0.3 s to settle, so their bounces
        // overlap.
        double at = 0.05 + 0.12 * nut + rng.Range(0.0f, 0.05f);
        double gap = 0.16;
        float gain = 1.0f;
        for (int bounce = 0; bounce < 4; ++bounce) {
            double hz = rng.Range(1500.0f, 2300.0f);
            MixInto(out, Blip(Wave::Sine, hz, hz * 0.9, 0.04, 0.01), gain * 0.6f, at);
            MixInto(out,
                    Burst(NoiseColour::White, 0.02, FilterType::BandPass, hz * 1.5, 3.0, 0.0003, 0.004, rng),
                    gain * 0.4f, at);
            // Each bounce is shorter and softer than the last: hits come at 0, 0.16, 0.256 and
            // about 0.314 s with gains of 1, 0.55, 0.30 and 0.17. The last nut settles before 0.95
            // s.
            at += gap;
            gap *= 0.6;
            gain *= 0.55f;
        }
    }
    return AsAudio(Trim(out, 1.2, 0.2));
}

Audio TimeWarp(Rng& rng) {
    // Clock ticks that speed up while the air swirls and rises.
    Mono out;
    double at = 0.0;
    double gap = 0.35;
    while (at < 3.0) {
        MixInto(out, Tick(3000.0, rng), 0.5f, at);
        at += gap;
        // The floor keeps the loop finite. Without it the gaps would shrink towards zero and add
        // up to only 0.35 / 0.15 = 2.33 s, so `at` would never reach 3.0.
        gap = std::max(0.04, gap * 0.85);
    }
    Mono swirl = Noise(NoiseColour::Pink, 3.5, rng);
    FilterSweep(swirl, FilterType::BandPass, 300.0, 5000.0, 4.0);
    Wander(swirl, 5.0, 0.5f, 1.0f, rng);
    // The swirl peaks at 2.6 s and the tone at 2.8, when the ticks have already reached their
    // fastest. Both end at 3.5 s, which is also where the reverb is cut.
    ApplyCurve(swirl, {{0.0, 0.0f}, {2.6, 1.0f}, {3.5, 0.0f}});
    MixInto(out, swirl, 0.8f);
    ToneDef rise;
    rise.fromHz = 110.0;
    rise.toHz = 880.0;
    rise.seconds = 3.5;
    rise.fmRatio = 2.0;
    rise.fmIndex = 1.5;
    Mono tone = Tone(rise);
    ApplyCurve(tone, {{0.0, 0.0f}, {2.8, 0.6f}, {3.5, 0.0f}});
    MixInto(out, tone, 0.2f);
    return AsAudio(Trim(ReverbMono(out, {0.75f, 0.4f, 0.35f}), 3.5, 0.4));
}

Audio Glitch(Rng& rng) {
    Mono out;
    double at = 0.0;
    for (int i = 0; i < 9; ++i) {
        // The pieces follow each other with gaps of at most 30 ms. Together they can take from
        // under 0.3 s to about 1.05 s, and the trim at the end brings every outcome to 0.8 s.
        double length = rng.Range(0.03f, 0.09f);
        Mono bit;
        if (i % 2 == 0) {
            double hz = rng.Range(200.0f, 1800.0f);
            // With the decay as long as the piece itself, the tone is still well audible when it
            // ends, so it breaks off instead of ringing out.
            bit = Blip(Wave::Square, hz, hz * rng.Range(0.5f, 2.0f), length, length);
        } else {
            bit = Burst(NoiseColour::White, length, FilterType::BandPass, rng.Range(800.0f, 5000.0f), 2.0,
                        0.001, length, rng);
        }
        // Even the shortest piece, 30 ms, has room for both fades. They take the click off the cut
        // but leave it abrupt.
        FadeEdges(bit, 0.002, 0.004);
        MixInto(out, bit, rng.Range(0.4f, 0.8f), at);
        at += length + rng.Range(0.0f, 0.03f);
    }
    return AsAudio(Trim(out, 0.8, 0.05));
}

Audio WallShift(Rng& rng) {
    Mono rumble = Noise(NoiseColour::Brown, 1.6, rng);
    Filter(rumble, FilterType::LowPass, 250.0);
    Mono grind = Noise(NoiseColour::White, 1.6, rng);
    Filter(grind, FilterType::BandPass, 900.0, 2.0);
    // A fast wander of 12 steps a second makes the grinding uneven, as if the wall caught and
    // slipped. It is applied before the mix, so the rumble stays steady.
    Wander(grind, 12.0, 0.3f, 1.0f, rng);
    MixInto(rumble, grind, 0.3f);
    ApplyCurve(rumble, {{0.0, 0.0f}, {0.2, 1.0f}, {1.2, 0.9f}, {1.6, 0.0f}});
    // The closing thud lands at 1.2 s, where the curve begins its last fall, and ends with the
    // rumble at 1.6. It is mixed in after the curve so that it keeps its full strength.
    MixInto(rumble, Blip(Wave::Sine, 80.0, 60.0, 0.4, 0.1), 0.6f, 1.2);
    return AsAudio(rumble);
}

Audio Caption(Rng& rng) {
    Mono air = Noise(NoiseColour::Pink, 1.6, rng);
    FilterSweep(air, FilterType::BandPass, 400.0, 1600.0, 1.5);
    ApplyCurve(air, {{0.0, 0.0f}, {0.6, 0.5f}, {1.6, 0.0f}});
    Mono out;
    MixInto(out, air, 0.3f);
    MixInto(out, NoteOf(Instrument::Piano, "E3", 1.2, 0.5f, rng), 0.8f, 0.05);
    // B3 lies a fifth above E3 and is both played and mixed softer, so it colours the low note
    // without competing with it.
    MixInto(out, NoteOf(Instrument::Piano, "B3", 1.2, 0.4f, rng), 0.5f, 0.05);
    return AsAudio(Trim(ReverbMono(out, {0.8f, 0.5f, 0.35f}), 1.8, 0.6));
}

Audio Flashback(Rng& rng) {
    // A swell that rises into a bright chord, like a memory coming into focus.
    Mono out;
    const char* notes[] = {"D4", "A4", "E5", "F#5", "A5"};
    for (int i = 0; i < 5; ++i) {
        Mono note = NoteOf(Instrument::Pad, notes[i], 1.2, 0.6f, rng);
        MixInto(out, note, 0.4f);
    }
    // Shapes the pads only, because the bells are mixed in afterwards. The swell peaks at 1.3 s,
    // while the bells are sounding.
    ApplyCurve(out, {{0.0, 0.0f}, {1.3, 1.0f}, {2.0, 0.3f}});
    for (int i = 0; i < 6; ++i) {
        // Steps through the chord by twos and wraps round: D4, E5, A5, A4, F#5 and D4 again, from
        // 0.9 to 1.4 s.
        MixInto(out, NoteOf(Instrument::Bell, notes[(i * 2) % 5], 0.05, 0.4f, rng), 0.15f, 0.9 + 0.1 * i);
    }
    return AsAudio(Trim(ReverbMono(out, {0.8f, 0.4f, 0.35f}), 2.0, 0.5));
}

Audio SignalLight(Rng& rng) {
    Mono out = Burst(NoiseColour::White, 0.04, FilterType::BandPass, 2000.0, 2.0, 0.0003, 0.005, rng);
    MixInto(out, Blip(Wave::Square, 600.0, 500.0, 0.05, 0.008), 0.15f);
    // A second, slightly darker click 0.12 s later, so the shutter is heard to open and close.
    MixInto(out, Burst(NoiseColour::White, 0.04, FilterType::BandPass, 1600.0, 2.0, 0.0003, 0.005, rng), 0.7f,
            0.12);
    return AsAudio(Trim(ReverbMono(out, {0.2f, 0.5f, 0.1f}), 0.3, 0.08));
}

Audio TapLook(Rng& rng) {
    // A soft wooden tock and a small rising bell: "let's have a look".
    Mono out = Blip(Wave::Sine, 520.0, 440.0, 0.09, 0.02);
    MixInto(out, Burst(NoiseColour::Pink, 0.03, FilterType::BandPass, 1800.0, 2.0, 0.0005, 0.006, rng),
            0.25f);
    // The two notes start at 0.05 and 0.12 s, while the tock is still fading, so tap and bell are
    // heard as one gesture.
    MixInto(out, NoteOf(Instrument::MusicBox, "E6", 0.08, 0.5f, rng), 0.35f, 0.05);
    MixInto(out, NoteOf(Instrument::MusicBox, "A6", 0.08, 0.4f, rng), 0.3f, 0.12);
    return AsAudio(Trim(ReverbMono(out, {0.3f, 0.4f, 0.2f}), 0.5, 0.2));
}

Audio Nope(Rng& rng) {
    // Two muted notes falling a third: that does not go there.
    Mono out;
    MixInto(out, NoteOf(Instrument::Harp, "E4", 0.12, 0.6f, rng), 0.7f);
    MixInto(out, NoteOf(Instrument::Harp, "C4", 0.16, 0.5f, rng), 0.7f, 0.14);
    // Filters both notes at once and before the reverb, so the room sound is muted as well.
    Filter(out, FilterType::LowPass, 2400.0);
    return AsAudio(Trim(ReverbMono(out, {0.25f, 0.4f, 0.15f}), 0.6, 0.2));
}

}  // namespace

// The recipes above are local to this source file and are reached through this table, so a new one
// needs a row here. The flag after the name is true for the four looping clips: the clock and the
// monitor, whose ends are silent, and the fire and the static, which pass through CrossfadeLoop.
// Setting it for another clip would need one of these two treatments first.
std::vector<Clip> SfxClips() {
    return {
        {"sfx/hint", false, Mastering::Effect, "Hint button: the hint finger appears", Hint},
        {"sfx/dialogue_tick", false, Mastering::Effect, "Dialogue advances to its next line", DialogueTick},
        {"sfx/footstep_floor", false, Mastering::Effect, "Footstep indoors (opening, hospital, baby room)",
         FootstepFloor},
        {"sfx/footstep_grass", false, Mastering::Effect, "Footstep outdoors (forest, advance, park)",
         FootstepGrass},
        {"sfx/footstep_mud", false, Mastering::Effect, "Footstep in the wet battlefields", FootstepMud},
        {"sfx/door_open", false, Mastering::Effect, "A door opens: latch and creak (Anna leaves)", DoorOpen},
        {"sfx/door_close", false, Mastering::Effect, "A door closes", DoorClose},
        {"sfx/dog_bark", false, Mastering::Effect, "Max the puppy yips twice", DogBark},
        {"sfx/music_box", false, Mastering::Effect, "The baby-room crib toy plays its lullaby (10 s)",
         MusicBoxTune},
        {"sfx/portal", false, Mastering::Effect, "The portal opens / Kyle enters the portal", Portal},
        {"sfx/clock_tick", true, Mastering::Effect, "Clock tick-tock, one second, loops", ClockTick},
        {"sfx/monitor_beep", true, Mastering::Effect, "Hospital heart monitor, one beep a second, loops",
         MonitorBeep},
        {"sfx/camera_flash", false, Mastering::Effect, "Camera flash (with the camera shake and flash)",
         CameraFlash},
        {"sfx/sparkle", false, Mastering::Effect, "Sparkle: a memory or item shines", Sparkle},
        {"sfx/grenade_pin", false, Mastering::Effect, "Hand grenade pin pulled / grenade dropped",
         GrenadePin},
        {"sfx/rocks_explode", false, Mastering::Effect, "The grenade blows the forest rocks apart",
         RocksExplode},
        {"sfx/fire_crackle", true, Mastering::Effect, "The advance chapter's fire pit burning, loops",
         FireCrackle},
        {"sfx/match_strike", false, Mastering::Effect, "A match is struck (sergeant's cigar, fire pit)",
         MatchStrike},
        {"sfx/water_splash", false, Mastering::Effect, "Water poured on the burning tank / fire hiss",
         WaterSplash},
        {"sfx/radio_static", true, Mastering::Effect, "Radio static while a radio is tried, loops",
         RadioStatic},
        {"sfx/radio_beeps", false, Mastering::Effect, "Radio signal beeps (a call goes out)", RadioBeeps},
        {"sfx/radio_tune", false, Mastering::Effect, "A repaired radio comes to life (radio waves)",
         RadioTune},
        {"sfx/bullet_hit_metal", false, Mastering::Effect, "A bullet strikes a tank (sparks)",
         BulletHitMetal},
        {"sfx/bullet_impact", false, Mastering::Effect, "The killer bullet strikes", BulletImpact},
        {"sfx/mortar_whistle", false, Mastering::Effect, "The enemy mortar shell falls", MortarWhistle},
        {"sfx/tank_cannon", false, Mastering::Effect, "A tank fires its cannon", TankCannon},
        {"sfx/knife_cut", false, Mastering::Effect, "The knife cuts the sandbags loose", KnifeCut},
        {"sfx/shovel_dig", false, Mastering::Effect, "The shovel digs the ditch", ShovelDig},
        {"sfx/sandbag_drop", false, Mastering::Effect, "Sandbags fall or are placed", SandbagDrop},
        {"sfx/birds_fly_off", false, Mastering::Effect, "Birds chirp and fly off the acorn tree",
         BirdsFlyOff},
        {"sfx/deer_run", false, Mastering::Effect, "A deer runs through the forest", DeerRun},
        {"sfx/acorns_fall", false, Mastering::Effect, "Acorns drop and bounce", AcornsFall},
        {"sfx/time_warp", false, Mastering::Effect,
         "The time warp: ticking speeds up, the air swirls (3.5 s)", TimeWarp},
        {"sfx/glitch", false, Mastering::Effect, "The hospital sonogram glitches", Glitch},
        {"sfx/wall_shift", false, Mastering::Effect, "The baby-room wall shifts aside", WallShift},
        {"sfx/caption", false, Mastering::Effect, "Arrival captions appear (caption sound 0)", Caption},
        {"sfx/flashback", false, Mastering::Effect, "A flashback or memory begins (landmark, park)",
         Flashback},
        {"sfx/signal_light", false, Mastering::Effect, "The enemy soldier's signal lamp shutter",
         SignalLight},
        {"sfx/tap_look", false, Mastering::Effect, "A tap that looks at something (SmartReply)", TapLook},
        {"sfx/nope", false, Mastering::Effect, "A wrong item or a tap too early (SmartReply)", Nope},
    };
}

}  // namespace tw::synth
