#include "actions/Initiator_Audio.h"

#include "audio/AudioPlayer.h"
#include "engine/audio/AudioClip.h"

namespace tw {

void Initiator_Audio::Awake() {
    audioS = FindWithTag("AudioPlayer")->GetComponent<AudioPlayer>();
}

void Initiator_Audio::PlayAudioClip(int clipID) {
    audioS->PlaySFX1(systemAudioClips.at(clipID));
}

TW_REGISTER_COMPONENT(Initiator_Audio) {
    t.Field("systemAudioClips", &Initiator_Audio::systemAudioClips);
    t.Op("PlayAudioClip", &Initiator_Audio::PlayAudioClip);
}

}  // namespace tw
