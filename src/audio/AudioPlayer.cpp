/*
 * Owns the game's sound channels and survives scene changes as a single shared instance. Play and
 * stop calls go through small helpers that skip a channel that is not set. Volume changes run as
 * sequences in real time, steered by two pairs of flags: one for the effect loops, one for the
 * music. Starting a fade to zero or back to the saved level raises its own flag and lowers the
 * opposite one, which ends the loop of a fade going the other way. Saved volumes come from
 * GameManager, which must exist before a fade in or a reset runs.
 */
#include "audio/AudioPlayer.h"

#include <algorithm>
#include <initializer_list>

#include "core/GameManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace tw {

AudioPlayer* AudioPlayer::instance = nullptr;

namespace {

// Each channel holds one clip, so a new one replaces the last. An empty clip stops the channel
// instead of leaving the old sound running.
void PlayOn(AudioSource* channel, const Asset<AudioClip>& clip) {
    if (channel == nullptr) {
        return;
    }
    channel->SetClip(clip);
    if (clip) {
        channel->Play();
    } else {
        channel->Stop();
    }
}

void StopOn(AudioSource* channel) {
    if (channel != nullptr) {
        channel->Stop();
    }
}

void SetVolumes(std::initializer_list<AudioSource*> channels, float volume) {
    for (AudioSource* channel : channels) {
        if (channel != nullptr) {
            channel->SetVolume(std::clamp(volume, 0.0f, 1.0f));
        }
    }
}

// The clamp lets a fade take a whole step near the end: 0.03 with a delta of -0.05 becomes 0, not
// -0.02. The fades' tests against 0 rely on this.
void ChangeVolumes(std::initializer_list<AudioSource*> channels, float delta) {
    for (AudioSource* channel : channels) {
        if (channel != nullptr) {
            channel->SetVolume(std::clamp(channel->volume() + delta, 0.0f, 1.0f));
        }
    }
}

// A channel that is not set reads as silent, so a fade to zero that watches it finishes after one
// turn.
float VolumeOf(const AudioSource* channel) {
    return channel != nullptr ? channel->volume() : 0.0f;
}

float SavedVolume(const char* key) {
    return GameManager::instance->volume.at(key);
}

}  // namespace

// The first player stays through scene loads; one arriving with a later scene destroys itself and
// leaves the instance alone.
void AudioPlayer::Awake() {
    if (instance == nullptr) {
        instance = this;
        gameObject()->DontDestroyOnLoad();
    } else if (instance != this) {
        gameObject()->Destroy();
    }
}

void AudioPlayer::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the surviving player.
    if (instance == this) {
        instance = nullptr;
    }
}

void AudioPlayer::OnApplicationPause(bool paused) {
    if (paused) {
        StartSequence("BackgroundSilence", BackgroundSilence());
        return;
    }
    // If the game returns before the one-frame wait is over, this cancels the silencing and the
    // flag below is still false, so no volume is touched.
    StopSequence("BackgroundSilence");
    if (silencedForBackground_) {
        silencedForBackground_ = false;
        // Volumes come back only while game time runs. With the time scale at 0 they stay down,
        // though the flag has been cleared.
        if (time().timeScale > 0.0f) {
            VolumeToCurrentLevel();
            BGMVolumeToCurrentLevel();
        }
    }
}

// The time scale is looked at one frame after the pause, so a change made meanwhile counts. If
// time is stopped by then, nothing is faded and the flag stays false, so the return to the
// foreground will not raise volumes this sequence never lowered.
Task AudioPlayer::BackgroundSilence() {
    co_await NextFrame();
    if (time().timeScale > 0.0f) {
        silencedForBackground_ = true;
        VolumeToZero();
        BGMVolumeToZero();
    }
}

// The system channel takes no part in the fades, the background silence or the reset, so its
// sounds play on through all of them.
void AudioPlayer::PlaySYS(const Asset<AudioClip>& clip) {
    PlayOn(sysSource, clip);
}
void AudioPlayer::PlaySoundTrack(const Asset<AudioClip>& clip) {
    PlayOn(soundtrackSource, clip);
}
void AudioPlayer::StopSoundTrack() {
    StopOn(soundtrackSource);
}
void AudioPlayer::PlaySoundTrack2(const Asset<AudioClip>& clip) {
    PlayOn(soundtrackSource2, clip);
}
void AudioPlayer::StopSoundTrack2() {
    StopOn(soundtrackSource2);
}
void AudioPlayer::PlaySFX1(const Asset<AudioClip>& clip) {
    PlayOn(sfxSource1, clip);
}
void AudioPlayer::PlaySFX2(const Asset<AudioClip>& clip) {
    PlayOn(sfxSource2, clip);
}
void AudioPlayer::PlaySFX3(const Asset<AudioClip>& clip) {
    PlayOn(sfxSource3, clip);
}
void AudioPlayer::PlaySFX4(const Asset<AudioClip>& clip) {
    PlayOn(sfxSource4, clip);
}
void AudioPlayer::StopSFX1() {
    StopOn(sfxSource1);
}
void AudioPlayer::StopSFX2() {
    StopOn(sfxSource2);
}
void AudioPlayer::StopSFX3() {
    StopOn(sfxSource3);
}
void AudioPlayer::StopSFX4() {
    StopOn(sfxSource4);
}
void AudioPlayer::PlaySFXLoop1(const Asset<AudioClip>& clip) {
    PlayOn(sfxLoopSource1, clip);
}
void AudioPlayer::PlaySFXLoop2(const Asset<AudioClip>& clip) {
    PlayOn(sfxLoopSource2, clip);
}
void AudioPlayer::PlaySFXLoop3(const Asset<AudioClip>& clip) {
    PlayOn(sfxLoopSource3, clip);
}
void AudioPlayer::StopSFXLoop1() {
    StopOn(sfxLoopSource1);
}
void AudioPlayer::StopSFXLoop2() {
    StopOn(sfxLoopSource2);
}
void AudioPlayer::StopSFXLoop3() {
    StopOn(sfxLoopSource3);
}

// Stops the two music channels only; effects and loops are left as they are.
void AudioPlayer::StopAlsoBGM() {
    StopOn(soundtrackSource);
    StopOn(soundtrackSource2);
}

// One-shot channels go silent at once, while the loops fade in the sequence.
void AudioPlayer::VolumeToZero() {
    decreaseVol1 = true;
    increaseVol1 = false;
    SetVolumes({sfxSource1, sfxSource2, sfxSource3, sfxSource4}, 0.0f);
    StartSequence("SFXVolumeToZero", SFXVolumeToZero());
}

// Loop channel 1 decides for all three. With channel 1 at 0.2 and channel 3 at 0.6, channel 3 is
// still near 0.4 when channel 1 reaches 0, and the last line then silences it. After clamping the
// volume is never below 0, so it is the flag that ends the loop.
Task AudioPlayer::SFXVolumeToZero() {
    while (VolumeOf(sfxLoopSource1) >= 0.0f && decreaseVol1) {
        ChangeVolumes({sfxLoopSource1, sfxLoopSource2, sfxLoopSource3}, -kPauseFadeOutStep);
        if (VolumeOf(sfxLoopSource1) <= 0.0f) {
            decreaseVol1 = false;
        }
        // Real seconds, because game time may be standing still while the fade runs.
        co_await WaitRealSeconds(kFadeStepSeconds);
    }
    SetVolumes({sfxLoopSource1, sfxLoopSource2, sfxLoopSource3}, 0.0f);
}

void AudioPlayer::VolumeToCurrentLevel() {
    const float target = SavedVolume(GameManager::kSfxVolKey);
    // When loop channel 1 is already at the saved level, nothing changes: neither the flags nor
    // the one-shot volumes. A saved volume of 0 always ends here.
    if (VolumeOf(sfxLoopSource1) >= target) {
        return;
    }
    increaseVol1 = true;
    decreaseVol1 = false;
    SetVolumes({sfxSource1, sfxSource2, sfxSource3, sfxSource4}, target);
    StartSequence("SFXVolumeToCurrent", SFXVolumeToCurrent());
}

// The saved volume is read again at each step, so a setting changed during the fade is followed.
Task AudioPlayer::SFXVolumeToCurrent() {
    while (VolumeOf(sfxLoopSource1) <= SavedVolume(GameManager::kSfxVolKey) && increaseVol1) {
        ChangeVolumes({sfxLoopSource1, sfxLoopSource2, sfxLoopSource3}, kFadeInStep);
        if (VolumeOf(sfxLoopSource1) >= SavedVolume(GameManager::kSfxVolKey)) {
            increaseVol1 = false;
        }
        co_await WaitRealSeconds(kFadeStepSeconds);
    }
    // The last step can overshoot: from 0.48 toward 0.5, a step of 0.05 would give 0.53. This puts
    // all three loops exactly on the saved level.
    SetVolumes({sfxLoopSource1, sfxLoopSource2, sfxLoopSource3}, SavedVolume(GameManager::kSfxVolKey));
}

void AudioPlayer::BGMVolumeToZero() {
    decreaseVol2 = true;
    increaseVol2 = false;
    StartSequence("SoundTrackVolumeToZero", SoundTrackVolumeToZero());
}

// The first music channel decides when the loop ends; the second is lowered by the same steps
// alongside it.
Task AudioPlayer::SoundTrackVolumeToZero() {
    while (VolumeOf(soundtrackSource) >= 0.0f && decreaseVol2) {
        ChangeVolumes({soundtrackSource, soundtrackSource2}, -kMusicFadeOutStep);
        if (VolumeOf(soundtrackSource) <= 0.0f) {
            decreaseVol2 = false;
        }
        co_await WaitRealSeconds(kFadeStepSeconds);
    }
    SetVolumes({soundtrackSource}, 0.0f);
}

// Unlike the effects version, this has no early return. If the first music channel is already at
// the saved level, the loop is skipped and both channels are set to that level straight away.
void AudioPlayer::BGMVolumeToCurrentLevel() {
    increaseVol2 = true;
    decreaseVol2 = false;
    StartSequence("SoundTrackVolumeToCurrent", SoundTrackVolumeToCurrent());
}

Task AudioPlayer::SoundTrackVolumeToCurrent() {
    while (VolumeOf(soundtrackSource) < SavedVolume(GameManager::kBgmVolKey) && increaseVol2) {
        ChangeVolumes({soundtrackSource, soundtrackSource2}, kFadeInStep);
        if (VolumeOf(soundtrackSource) >= SavedVolume(GameManager::kBgmVolKey)) {
            increaseVol2 = false;
        }
        co_await WaitRealSeconds(kFadeStepSeconds);
    }
    SetVolumes({soundtrackSource, soundtrackSource2}, SavedVolume(GameManager::kBgmVolKey));
}

// Returns at once, with the fade still to run. audioResetReady stays false until the sequence has
// finished, so code that needs quiet channels has to wait for it. The music channels are not
// touched.
void AudioPlayer::ResetAllAudio() {
    audioResetReady = false;
    SetVolumes({sfxSource1, sfxSource2, sfxSource3, sfxSource4}, 0.0f);
    decreaseVol1 = true;
    StartSequence("ResetAudio", ResetAudio());
}

Task AudioPlayer::ResetAudio() {
    while (VolumeOf(sfxLoopSource1) >= 0.0f && decreaseVol1) {
        ChangeVolumes({sfxLoopSource1, sfxLoopSource2, sfxLoopSource3}, -kResetFadeStep);
        if (VolumeOf(sfxLoopSource1) <= 0.0f) {
            decreaseVol1 = false;
        }
        co_await WaitRealSeconds(kFadeStepSeconds);
    }
    // Ends the random one-shot sequences at their next test. One already waiting can still play
    // once on a channel that has been reset.
    loopClip = false;
    // Channels are stopped before their volume is raised again; in the other order, sounds just
    // faded out would be heard at full level.
    for (AudioSource* channel :
         {sfxSource1, sfxSource2, sfxSource3, sfxSource4, sfxLoopSource1, sfxLoopSource2, sfxLoopSource3}) {
        StopOn(channel);
    }
    // The next scene's loops depend on this: components such as AudioControl_Battlefield02 start
    // their clips without setting a volume and would otherwise be silent.
    SetVolumes(
        {sfxSource1, sfxSource2, sfxSource3, sfxSource4, sfxLoopSource1, sfxLoopSource2, sfxLoopSource3},
        SavedVolume(GameManager::kSfxVolKey));
    // Comes last, so whoever sees it true finds the channels stopped and their volumes restored.
    audioResetReady = true;
}

TW_REGISTER_COMPONENT(AudioPlayer) {
    // The surviving player must be known before any scene component looks for it.
    t.Order(-1000);
    // No source is marked Required, and the helpers above skip one that is not set.
    // AudioControl_Advance and AudioControl_Battlefield01 use loop channels directly, so those
    // must be set wherever these components run.
    t.Field("sysSource", &AudioPlayer::sysSource);
    t.Field("soundtrackSource", &AudioPlayer::soundtrackSource);
    t.Field("soundtrackSource2", &AudioPlayer::soundtrackSource2);
    t.Field("sfxSource1", &AudioPlayer::sfxSource1);
    t.Field("sfxSource2", &AudioPlayer::sfxSource2);
    t.Field("sfxSource3", &AudioPlayer::sfxSource3);
    t.Field("sfxSource4", &AudioPlayer::sfxSource4);
    t.Field("sfxLoopSource1", &AudioPlayer::sfxLoopSource1);
    t.Field("sfxLoopSource2", &AudioPlayer::sfxLoopSource2);
    t.Field("sfxLoopSource3", &AudioPlayer::sfxLoopSource3);
    // The operations registered here take no argument; the play calls need a clip and are made
    // from other components' code.
    t.Op("StopSoundTrack", &AudioPlayer::StopSoundTrack);
    t.Op("StopSoundTrack2", &AudioPlayer::StopSoundTrack2);
    t.Op("StopSFX1", &AudioPlayer::StopSFX1);
    t.Op("StopSFX2", &AudioPlayer::StopSFX2);
    t.Op("StopSFX3", &AudioPlayer::StopSFX3);
    t.Op("StopSFX4", &AudioPlayer::StopSFX4);
    t.Op("StopSFXLoop1", &AudioPlayer::StopSFXLoop1);
    t.Op("StopSFXLoop2", &AudioPlayer::StopSFXLoop2);
    t.Op("StopSFXLoop3", &AudioPlayer::StopSFXLoop3);
    t.Op("StopAlsoBGM", &AudioPlayer::StopAlsoBGM);
    t.Op("VolumeToZero", &AudioPlayer::VolumeToZero);
    t.Op("VolumeToCurrentLevel", &AudioPlayer::VolumeToCurrentLevel);
    t.Op("BGMVolumeToZero", &AudioPlayer::BGMVolumeToZero);
    t.Op("BGMVolumeToCurrentLevel", &AudioPlayer::BGMVolumeToCurrentLevel);
    t.Op("ResetAllAudio", &AudioPlayer::ResetAllAudio);
}

}  // namespace tw
