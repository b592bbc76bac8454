// The landmark's sound bed (scene 8): cold wind and far guns on loop channel 1 from the start.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace tw {

class AudioControl_Landmark : public Component {
public:
    // Set in the scene: 0 the bed.
    std::vector<Asset<AudioClip>> audioClips;

    void Start() override;
};

}  // namespace tw
