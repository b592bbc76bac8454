// The advance chapter's rain (scene 7): started by the scene when the rain comes, it swells from
// silence on loop channel 1 by 0.01 every 0.5 s of game time toward the saved music volume.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace tw {

class AudioControl_Advance : public Component {
public:
    static constexpr float kRainStep = 0.01f;
    static constexpr float kRainStepSeconds = 0.5f;

    // Set in the scene: 0 the rain loop.
    std::vector<Asset<AudioClip>> audioClips;

    // Loop channel 1 silent, the rain on it, then the swell.
    void StartRainSound();
    // The rain on loop channel 1 at whatever volume it has.
    void PlayRainSound();

private:
    Task RainSound();
};

}  // namespace tw
