// Plays one of the object's configured sound clips by number on the sound player's first effect
// channel.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class AudioClip;
class AudioPlayer;

class Initiator_Audio : public Component {
public:
    // Set in the scene; an identifier is an index into this list.
    std::vector<Asset<AudioClip>> systemAudioClips;
    // Of the object tagged "AudioPlayer", found when created.
    AudioPlayer* audioS = nullptr;

    void PlayAudioClip(int clipID);

    void Awake() override;
};

}  // namespace tw
