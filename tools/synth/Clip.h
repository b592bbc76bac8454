// The clip catalogue: every clip the game ships, what it is for and the recipe that renders it.
// Recipes are grouped by area (UiClips.cpp, SfxClips.cpp, AmbienceClips.cpp, MusicClips.cpp).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Dsp.h"
#include "OggFile.h"

namespace tw::synth {

// How a clip is levelled before encoding.
enum class Mastering {
    Effect,   // peak at -3 dBFS
    Distant,  // peak at -9 dBFS: battle sounds meant to sit far behind the scene
    Bed,      // ambience loop: quiet and even, RMS near -24 dBFS
    Drone,    // second music channel texture: RMS near -21 dBFS
    Music,    // RMS near -20 dBFS, peaks kept under -2 dBFS
};

struct Clip {
    std::string id;  // path under the audio folder without ".ogg", e.g. "ui/button"
    bool loops = false;
    Mastering mastering = Mastering::Effect;
    std::string purpose;
    // Renders the clip; `rng` is seeded from the clip's id.
    std::function<Audio(Rng& rng)> render;
};

std::vector<Clip> UiClips();
std::vector<Clip> SfxClips();
std::vector<Clip> AmbienceClips();
std::vector<Clip> MusicClips();

inline Audio AsAudio(Mono mono) {
    return Audio{{std::move(mono)}};
}
inline Audio AsAudio(Stereo stereo) {
    return Audio{{std::move(stereo.left), std::move(stereo.right)}};
}

}  // namespace tw::synth
