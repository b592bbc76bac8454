// A place's steady sound (the heart monitor, a wall clock, a fire) played on one of the sound
// player's three loop channels from the moment the component first becomes active. Like every loop,
// it fades while the game is paused and stops with the audio reset of the next scene change.
#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace tw {

class AudioControl_Loop : public Component {
public:
    // Set in the scene: the sound, and the loop channel (1 to 3).
    Asset<AudioClip> clip;
    int channel = 1;

    void Awake() override;
    void Start() override;
};

}  // namespace tw
