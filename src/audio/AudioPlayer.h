// The one place sound is played: ten channels (audio sources configured on its object's children),
// play and stop per channel, the volume fades used around a pause, and the full reset at every
// scene change. Callers pass the clip; the player never chooses one.
//
// The first AudioPlayer created becomes `instance` and survives scene loads; a later one removes
// its own object at once. Every fade steps in real time, so it runs while the game is paused.
// Volumes stay within 0..1. The effect fades use sfxLoopSource1, the music fades soundtrackSource,
// as the channel that decides when a fade is done.
//
// Going to the background silences the game as a pause does. Where the scene pauses itself (its
// pause panel opens), that pause has faded the sound and its resume brings it back; elsewhere the
// player fades the sound out itself and back in when the game returns, unless the game has been
// paused meanwhile.
#pragma once

#include "engine/Engine.h"

namespace tw {

class AudioClip;
class AudioSource;

class AudioPlayer : public Component {
public:
    static AudioPlayer* instance;

    static constexpr float kFadeStepSeconds = 0.01f;
    static constexpr float kPauseFadeOutStep = 0.03f;
    static constexpr float kFadeInStep = 0.01f;
    static constexpr float kMusicFadeOutStep = 0.02f;
    static constexpr float kResetFadeStep = 0.01f;

    AudioSource* sysSource = nullptr;
    AudioSource* soundtrackSource = nullptr;
    AudioSource* soundtrackSource2 = nullptr;
    AudioSource* sfxSource1 = nullptr;
    AudioSource* sfxSource2 = nullptr;
    AudioSource* sfxSource3 = nullptr;
    AudioSource* sfxSource4 = nullptr;
    AudioSource* sfxLoopSource1 = nullptr;
    AudioSource* sfxLoopSource2 = nullptr;
    AudioSource* sfxLoopSource3 = nullptr;

    bool decreaseVol1 = false;
    bool increaseVol1 = false;
    bool decreaseVol2 = false;
    bool increaseVol2 = false;
    // Ambience keeps repeating its random one-shots while true; the reset clears it.
    bool loopClip = false;
    // False while a reset is in progress; the loading scene waits for true.
    bool audioResetReady = false;

    // Each assigns the clip to its channel and plays it from the start, cutting off what that
    // channel played. A null clip plays nothing.
    void PlaySYS(const Asset<AudioClip>& clip);
    void PlaySoundTrack(const Asset<AudioClip>& clip);
    void StopSoundTrack();
    void PlaySoundTrack2(const Asset<AudioClip>& clip);
    void StopSoundTrack2();
    void PlaySFX1(const Asset<AudioClip>& clip);
    void PlaySFX2(const Asset<AudioClip>& clip);
    void PlaySFX3(const Asset<AudioClip>& clip);
    void PlaySFX4(const Asset<AudioClip>& clip);
    void StopSFX1();
    void StopSFX2();
    void StopSFX3();
    void StopSFX4();
    void PlaySFXLoop1(const Asset<AudioClip>& clip);
    void PlaySFXLoop2(const Asset<AudioClip>& clip);
    void PlaySFXLoop3(const Asset<AudioClip>& clip);
    void StopSFXLoop1();
    void StopSFXLoop2();
    void StopSFXLoop3();
    // Stops both music channels.
    void StopAlsoBGM();

    // Silences the one-shot effect channels at once and fades the loops out ("SFXVolumeToZero").
    void VolumeToZero();
    // Back to "sfxVol" ("SFXVolumeToCurrent"); nothing when the loops are not below it.
    void VolumeToCurrentLevel();
    // Fades both music channels out ("SoundTrackVolumeToZero"); the music keeps playing silently.
    void BGMVolumeToZero();
    // Fades both music channels back to "bgmVol" ("SoundTrackVolumeToCurrent").
    void BGMVolumeToCurrentLevel();
    // Fades out and stops every effect and loop channel, leaves them at "sfxVol" and clears
    // loopClip; audioResetReady is false until it is done ("ResetAudio"). Music is not touched.
    void ResetAllAudio();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // Waits for the frame in which the scene may pause itself, then fades out if it did not.
    Task BackgroundSilence();
    // The sound was faded out for the background by the player itself.
    bool silencedForBackground_ = false;
    Task SFXVolumeToZero();
    Task SFXVolumeToCurrent();
    Task SoundTrackVolumeToZero();
    Task SoundTrackVolumeToCurrent();
    Task ResetAudio();
};

}  // namespace tw
