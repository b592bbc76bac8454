/*
 * Checks the configured channel in Awake, then plays the clip on that channel in Start. A bad
 * channel number is a content error carrying the object's path, while a missing player or clip
 * just leaves the place silent.
 */
#include "audio/AudioControl_Loop.h"

#include "audio/AudioPlayer.h"

namespace tw {

void AudioControl_Loop::Awake() {
    if (channel < 1 || channel > 3) {
        throw ContentError(
            ContentProblem{"", gameObject()->Path(), "AudioControl_Loop.channel",
                           "loop channel " + std::to_string(channel) + " was asked for; there are 1 to 3"});
    }
}

void AudioControl_Loop::Start() {
    AudioPlayer* player = AudioPlayer::instance;
    if (player == nullptr || clip == nullptr) {
        return;
    }
    switch (channel) {
        case 2:
            player->PlaySFXLoop2(clip);
            break;
        case 3:
            player->PlaySFXLoop3(clip);
            break;
        // Stands for channel 1, since Awake has refused everything outside 1 to 3.
        default:
            player->PlaySFXLoop1(clip);
            break;
    }
}

TW_REGISTER_COMPONENT(AudioControl_Loop) {
    t.Field("clip", &AudioControl_Loop::clip);
    t.Field("channel", &AudioControl_Loop::channel);
}

}  // namespace tw
