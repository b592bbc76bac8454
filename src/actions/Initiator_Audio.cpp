/*
 * Looks up the sound player once in Awake, then plays clips from the scene's list through it; a
 * clipID outside the list throws std::out_of_range.
 */
#include "actions/Initiator_Audio.h"

#include "audio/AudioPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Partners.h"

namespace tw {

void Initiator_Audio::Awake() {
    audioS = &RequirePartner<AudioPlayer>(*this, "AudioPlayer");
}

void Initiator_Audio::PlayAudioClip(int clipID) {
    audioS->PlaySFX1(systemAudioClips.at(clipID));
}

TW_REGISTER_COMPONENT(Initiator_Audio) {
    t.Field("systemAudioClips", &Initiator_Audio::systemAudioClips).Required();
    t.Op("PlayAudioClip", &Initiator_Audio::PlayAudioClip);
}

}  // namespace tw
