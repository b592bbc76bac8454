// The five interface sounds, played on the sound player's interface channel. Sits on the same
// persistent object as AudioPlayer (tagged "AudioPlayer").
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class AudioClip;

class SystemSoundControl : public Component {
public:
    enum Sound { kButton = 0, kStart = 1, kItemPickup = 2, kItemSelect = 3, kItemUse = 4 };

    // Set in the scene, indexed by Sound.
    std::vector<Asset<AudioClip>> systemAudioClips;

    void PlayButtonSound();
    void PlayStartSound();
    // Skipped while the interface channel is playing, so it never cuts another interface sound.
    void PlayItemPickupSound();
    void PlayItemSelectSound();
    void PlayItemUseSound();

private:
    void Play(Sound sound);
};

}  // namespace tw
