// The five interface sounds, in the order of SystemSoundControl's clip list. They share one soft,
// wooden-and-glass palette so that the interface sounds like one thing.
#include "Clip.h"
#include "RecipeKit.h"

namespace tw::synth {

namespace {

// Three layers make the click: a sine falling from 1250 to 820, a quieter triangle starting an
// octave above it at 2500, and a very short noise burst. The rng is taken by reference, so its
// state carries on to whatever the caller renders next.
Audio Button(Rng& rng) {
    Mono out = Blip(Wave::Sine, 1250.0, 820.0, 0.12, 0.018);
    MixInto(out, Blip(Wave::Triangle, 2500.0, 1700.0, 0.05, 0.006), 0.25f);
    MixInto(out, Burst(NoiseColour::White, 0.03, FilterType::BandPass, 3500.0, 2.0, 0.0003, 0.003, rng),
            0.3f);
    return AsAudio(out);
}

Audio Start(Rng& rng) {
    Mono out = NoteOf(Instrument::Bell, "E5", 0.1, 0.7f, rng);
    MixInto(out, NoteOf(Instrument::EPiano, "E5", 0.2, 0.8f, rng), 0.8f);
    // B5 and the E6 below share the offset 0.12, so they sound together as the second half of a
    // two-step rise from E5.
    MixInto(out, NoteOf(Instrument::Bell, "B5", 0.1, 0.8f, rng), 1.0f, 0.12);
    MixInto(out, NoteOf(Instrument::EPiano, "E6", 0.4, 0.7f, rng), 0.6f, 0.12);
    // Length is fixed at 1.1 before the reverb and 1.3 after it, and the fade comes last so that
    // it ends on the final sample: 0.5 of fade-out begins at 0.8.
    out.resize(Samples(1.1));
    out = ReverbMono(out, {0.5f, 0.5f, 0.25f});
    out.resize(Samples(1.3));
    FadeEdges(out, 0.0, 0.5);
    return AsAudio(out);
}

Audio ItemPickup(Rng& rng) {
    Mono out;
    const char* notes[] = {"G5", "C6", "E6", "G6"};
    for (int i = 0; i < 4; ++i) {
        // Gain and offset both climb with i: 0.8 at 0 for G5, up to 1.1 at 0.165 for G6. The loop
        // bound must match the size of notes.
        MixInto(out, NoteOf(Instrument::MusicBox, notes[i], 0.1, 0.8f, rng), 0.8f + 0.1f * i, 0.055 * i);
    }
    Mono air = Burst(NoiseColour::White, 0.35, FilterType::HighPass, 6000.0, 0.7, 0.08, 0.08, rng);
    MixInto(out, air, 0.15f);
    out.resize(Samples(0.8));
    out = ReverbMono(out, {0.4f, 0.5f, 0.2f});
    out.resize(Samples(0.9));
    FadeEdges(out, 0.0, 0.4);
    return AsAudio(out);
}

Audio ItemSelect(Rng& rng) {
    Mono out = Blip(Wave::Sine, 520.0, 780.0, 0.14, 0.035);
    // The steady 1560 is three times the starting 520 and twice the final 780, so it is harmonic
    // with both ends of the glide.
    MixInto(out, Blip(Wave::Sine, 1560.0, 1560.0, 0.06, 0.01), 0.15f);
    MixInto(out, Burst(NoiseColour::Pink, 0.02, FilterType::LowPass, 2000.0, 0.7, 0.0003, 0.004, rng), 0.2f);
    return AsAudio(out);
}

Audio ItemUse(Rng& rng) {
    Mono swish = Noise(NoiseColour::Pink, 0.4, rng);
    FilterSweep(swish, FilterType::BandPass, 600.0, 4000.0, 2.0);
    // Attack, decay and release total 0.15 + 0.1 + 0.15 = 0.4, the full length of the noise, so
    // change them together.
    ApplyAdsr(swish, {0.15, 0.1, 0.6f, 0.15});
    Mono out;
    MixInto(out, swish, 0.35f);
    // The first harp note enters at 0.16, just after the swish peaks at 0.15.
    MixInto(out, NoteOf(Instrument::Harp, "D5", 0.3, 0.8f, rng), 0.9f, 0.16);
    MixInto(out, NoteOf(Instrument::Harp, "A5", 0.3, 0.8f, rng), 0.8f, 0.24);
    MixInto(out, NoteOf(Instrument::Bell, "D6", 0.1, 0.4f, rng), 0.3f, 0.24);
    out.resize(Samples(0.9));
    out = ReverbMono(out, {0.45f, 0.5f, 0.2f});
    out.resize(Samples(1.0));
    FadeEdges(out, 0.0, 0.45);
    return AsAudio(out);
}

}  // namespace

// Recipes are listed here without being called, so building the table renders no audio. The clip
// numbers in the descriptions are plain text and must be edited by hand if entries move.
std::vector<Clip> UiClips() {
    return {
        {"ui/button", false, Mastering::Effect, "Interface clip 0: button press (PlayButtonSound)", Button},
        {"ui/start", false, Mastering::Effect, "Interface clip 1: start / confirm (PlayStartSound)", Start},
        {"ui/item_pickup", false, Mastering::Effect, "Interface clip 2: item picked up (PlayItemPickupSound)",
         ItemPickup},
        {"ui/item_select", false, Mastering::Effect,
         "Interface clip 3: inventory item selected (PlayItemSelectSound)", ItemSelect},
        {"ui/item_use", false, Mastering::Effect,
         "Interface clip 4: item used, or a character tapped to start an action (PlayItemUseSound)", ItemUse},
    };
}

}  // namespace tw::synth
