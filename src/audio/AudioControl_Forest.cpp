/*
 * Starts the optional bed and two independent bird sequences on the shared player. The first two
 * clips are read without a length check, so the scene must give at least those.
 */
#include "audio/AudioControl_Forest.h"

#include "audio/AudioControl_Ambience.h"
#include "audio/AudioPlayer.h"

namespace tw {

void AudioControl_Forest::Start() {
    AudioPlayer::instance->loopClip = true;
    if (audioClips.size() > kBedClip) {
        AudioPlayer::instance->PlaySFXLoop1(audioClips[kBedClip]);
    }
    // A list of one clip makes the random choice fixed, so only the delay varies from turn to
    // turn.
    StartSequence("ForestSound", RepeatOneShots(random(), {audioClips[0]}, kMinBirdDelay, kMaxBirdDelay,
                                                &AudioPlayer::PlaySFX1));
    StartSequence("RavenSound", RepeatOneShots(random(), {audioClips[1]}, kMinRavenDelay, kMaxRavenDelay,
                                               &AudioPlayer::PlaySFX2));
}

TW_REGISTER_COMPONENT(AudioControl_Forest) {
    t.Field("audioClips", &AudioControl_Forest::audioClips).Required();
}

}  // namespace tw
