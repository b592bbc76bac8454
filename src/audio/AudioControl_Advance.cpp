/*
 * Plays the rain on the shared player's loop channel 1, either at the channel's present volume or
 * swelling from silence. The swell is a sequence that changes the channel's volume directly, so it
 * acts on whatever else uses that channel.
 */
#include "audio/AudioControl_Advance.h"

#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "engine/audio/AudioSource.h"

namespace tw {

void AudioControl_Advance::StartRainSound() {
    // Silence comes before the clip starts; otherwise the rain would be heard at the channel's old
    // volume until the swell began.
    AudioPlayer::instance->sfxLoopSource1->SetVolume(0.0f);
    AudioPlayer::instance->PlaySFXLoop1(audioClips[0]);
    StartSequence("RainSound", RainSound());
}

void AudioControl_Advance::PlayRainSound() {
    AudioPlayer::instance->PlaySFXLoop1(audioClips[0]);
}

// Both volumes are read afresh at each step, so a music setting changed during the swell moves its
// goal. For a setting of 0.3 the climb takes about 30 steps, or 15 s of game time.
Task AudioControl_Advance::RainSound() {
    // The rain follows the music setting, not the effects one: it is part of the chapter's score.
    while (AudioPlayer::instance->sfxLoopSource1->volume() <=
           GameManager::instance->volume.at(GameManager::kBgmVolKey)) {
        AudioSource& rain = *AudioPlayer::instance->sfxLoopSource1;
        rain.SetVolume(rain.volume() + kRainStep);
        co_await WaitSeconds(kRainStepSeconds);
    }
}

TW_REGISTER_COMPONENT(AudioControl_Advance) {
    t.Field("audioClips", &AudioControl_Advance::audioClips).Required();
    t.Op("StartRainSound", &AudioControl_Advance::StartRainSound);
    t.Op("PlayRainSound", &AudioControl_Advance::PlayRainSound);
}

}  // namespace tw
