/*
 * Layers the scene's sound over the shared player: a bed from Start, then an engine swell, random
 * one-shots and explosions when their operations are called. The one-shots run as two sequences
 * that go on while the player's loopClip is set, and the player's audio reset clears it. Clips are
 * read by fixed index without a length check, so audioClips needs five entries.
 */
#include "audio/AudioControl_Battlefield01.h"

#include "audio/AudioControl_Ambience.h"
#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "engine/audio/AudioSource.h"

namespace tw {

void AudioControl_Battlefield01::Start() {
    AudioPlayer::instance->PlaySFXLoop1(audioClips[0]);
}

void AudioControl_Battlefield01::StartTankEngine() {
    StartSequence("TankEngine", TankEngine());
}

// Both channels start from zero and rise by the same step, so testing channel 2 alone is enough
// for the pair. At an effects volume of 0.5 that is about 50 steps. The clip numbers cross over:
// clip 2 goes to channel 2 and clip 1 to channel 3.
Task AudioControl_Battlefield01::TankEngine() {
    AudioPlayer& player = *AudioPlayer::instance;
    player.sfxLoopSource2->SetVolume(0.0f);
    player.sfxLoopSource3->SetVolume(0.0f);
    player.PlaySFXLoop2(audioClips[2]);
    player.PlaySFXLoop3(audioClips[1]);
    while (AudioPlayer::instance->sfxLoopSource2->volume() <
           GameManager::instance->volume.at(GameManager::kSfxVolKey)) {
        AudioSource& tracks = *AudioPlayer::instance->sfxLoopSource2;
        AudioSource& engine = *AudioPlayer::instance->sfxLoopSource3;
        tracks.SetVolume(tracks.volume() + kEngineStep);
        engine.SetVolume(engine.volume() + kEngineStep);
        co_await WaitSeconds(kEngineStepSeconds);
    }
}

void AudioControl_Battlefield01::StartBattleFieldSound() {
    // Must be set before the sequences start, since RepeatOneShots tests it first and would end
    // without playing anything.
    AudioPlayer::instance->loopClip = true;
    StartSequence("Battlefield", RepeatOneShots(random(), battlefieldClips, kMinBattleDelay, kMaxBattleDelay,
                                                &AudioPlayer::PlaySFX1));
    StartSequence("Battlefield2", RepeatOneShots(random(), battlefieldClips2, kMinBattle2Delay,
                                                 kMaxBattle2Delay, &AudioPlayer::PlaySFX2));
}

// The two clips use separate channels because a channel holds one clip at a time. Channels 3 and 4
// also keep them clear of the random one-shots on 1 and 2.
void AudioControl_Battlefield01::Explosion() {
    AudioPlayer::instance->PlaySFX3(audioClips[3]);
    AudioPlayer::instance->PlaySFX4(audioClips[4]);
}

TW_REGISTER_COMPONENT(AudioControl_Battlefield01) {
    t.Field("audioClips", &AudioControl_Battlefield01::audioClips).Required();
    t.Field("battlefieldClips", &AudioControl_Battlefield01::battlefieldClips).Required();
    t.Field("battlefieldClips2", &AudioControl_Battlefield01::battlefieldClips2).Required();
    t.Op("StartTankEngine", &AudioControl_Battlefield01::StartTankEngine);
    t.Op("StartBattleFieldSound", &AudioControl_Battlefield01::StartBattleFieldSound);
    t.Op("Explosion", &AudioControl_Battlefield01::Explosion);
}

}  // namespace tw
