// The forest's sound bed (scene 6): wind in the leaves looping on loop channel 1 (clip 2, when the
// scene gives one), a songbird every 15 to 25 s on effect channel 1 and a raven every 10 to 20 s on
// effect channel 2, until the scene-change reset clears loopClip and fades the loop out.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace tw {

class AudioControl_Forest : public Component {
public:
    static constexpr float kMinBirdDelay = 15.0f;
    static constexpr float kMaxBirdDelay = 25.0f;
    static constexpr float kMinRavenDelay = 10.0f;
    static constexpr float kMaxRavenDelay = 20.0f;

    static constexpr size_t kBedClip = 2;

    // Set in the scene: 0 the songbird, 1 the raven, 2 (optional) the looping bed.
    std::vector<Asset<AudioClip>> audioClips;

    void Start() override;
};

}  // namespace tw
