/*
 * Starts the scene's single looping bed on the shared player's loop channel 1.
 */
#include "audio/AudioControl_Landmark.h"

#include "audio/AudioPlayer.h"

namespace tw {

void AudioControl_Landmark::Start() {
    AudioPlayer::instance->PlaySFXLoop1(audioClips[0]);
}

TW_REGISTER_COMPONENT(AudioControl_Landmark) {
    t.Field("audioClips", &AudioControl_Landmark::audioClips).Required();
}

}  // namespace tw
