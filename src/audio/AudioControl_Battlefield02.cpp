/*
 * Starts three loops and two random one-shot sequences at once, then leaves explosions and the
 * aircraft pass to be triggered. The aircraft pass is a sequence of its own that also shuts the
 * random one-shots down partway through. All of it plays through the shared player, whose loopClip
 * flag keeps the one-shots repeating.
 */
#include "audio/AudioControl_Battlefield02.h"

#include "audio/AudioControl_Ambience.h"
#include "audio/AudioPlayer.h"

namespace tw {

void AudioControl_Battlefield02::Start() {
    AudioPlayer& player = *AudioPlayer::instance;
    player.PlaySFXLoop1(audioClips[0]);
    player.PlaySFXLoop2(audioClips[2]);
    player.PlaySFXLoop3(audioClips[1]);
    StartBattleFieldSound();
}

// Start calls this, and it is also an operation, so the one-shots can be started again after
// StopBattlefieldSounds. The flag goes up first because each sequence tests it on entry.
void AudioControl_Battlefield02::StartBattleFieldSound() {
    AudioPlayer::instance->loopClip = true;
    StartSequence("Battlefield", RepeatOneShots(random(), battlefieldClips, kMinBattleDelay, kMaxBattleDelay,
                                                &AudioPlayer::PlaySFX1));
    StartSequence("Battlefield2", RepeatOneShots(random(), battlefieldClips2, kMinBattle2Delay,
                                                 kMaxBattle2Delay, &AudioPlayer::PlaySFX2));
}

void AudioControl_Battlefield02::StartExplosion() {
    AudioPlayer::instance->PlaySFX3(audioClips[3]);
    AudioPlayer::instance->PlaySFX4(audioClips[4]);
}

void AudioControl_Battlefield02::AircraftFlyOver() {
    StartSequence("Aircraft", Aircraft());
}

// Counted from the flyover, explosions come at 15 s, 16.5 s and 18.5 s. The first one takes over
// effect channel 3 from the aircraft clip. The third still sounds after the one-shots are stopped,
// because StopBattlefieldSounds does not name this sequence.
Task AudioControl_Battlefield02::Aircraft() {
    AudioPlayer::instance->PlaySFX3(audioClips[5]);
    co_await WaitSeconds(kAircraftSeconds);
    StartExplosion();
    co_await WaitSeconds(kSecondBombSeconds);
    StartExplosion();
    StopBattlefieldSounds();
    co_await WaitSeconds(kThirdBombSeconds);
    StartExplosion();
}

void AudioControl_Battlefield02::StopBattlefieldSounds() {
    // Clearing loopClip alone would let a turn already waiting play once more; stopping the
    // sequences by name drops that pending sound.
    StopSequence("Battlefield");
    StopSequence("Battlefield2");
    AudioPlayer::instance->loopClip = false;
}

TW_REGISTER_COMPONENT(AudioControl_Battlefield02) {
    t.Field("audioClips", &AudioControl_Battlefield02::audioClips).Required();
    t.Field("battlefieldClips", &AudioControl_Battlefield02::battlefieldClips).Required();
    t.Field("battlefieldClips2", &AudioControl_Battlefield02::battlefieldClips2).Required();
    t.Op("StartBattleFieldSound", &AudioControl_Battlefield02::StartBattleFieldSound);
    t.Op("StartExplosion", &AudioControl_Battlefield02::StartExplosion);
    t.Op("AircraftFlyOver", &AudioControl_Battlefield02::AircraftFlyOver);
    t.Op("StopBattlefieldSounds", &AudioControl_Battlefield02::StopBattlefieldSounds);
}

}  // namespace tw
