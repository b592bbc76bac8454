/*
 * Runs a scene's music as sequences on two channels that outlive the scene, so each sequence
 * starts from the volume and pitch left there before. Start picks one of three and sets the flags
 * its loops test; the ordinary path chains a fade-out, a climb with both channels stopped, and two
 * independent cycles. Where both channels fade, the main one decides when the fade ends and the
 * drone is then set to the same value.
 */
#include "audio/BGMControl.h"

#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "scenes/SceneFlow.h"

namespace tw {

void BGMControl::Awake() {
    currentScene = world().activeSceneIndex();
    lowPitchRange = 0.8f;
    highPitchRange = 1.2f;
}

AudioSource& BGMControl::Main() const {
    return *AudioPlayer::instance->soundtrackSource;
}

AudioSource& BGMControl::Drone() const {
    return *AudioPlayer::instance->soundtrackSource2;
}

// Read again at each fade-in step, so a setting changed meanwhile moves the target of that fade.
float BGMControl::SavedVolume() {
    return GameManager::instance->volume.at(GameManager::kBgmVolKey);
}

void BGMControl::StepBoth(float step) {
    Main().SetVolume(Main().volume() + step);
    Drone().SetVolume(Drone().volume() + step);
}

void BGMControl::Start() {
    if (!bgmClip) {
        return;
    }
    if (currentScene == SceneFlow::kTitleScene) {
        fadeIn = true;
        playBGM = false;
        fadeOut = false;
        Main().SetLoop(true);
        Drone().Stop();
        StartSequence("TitleScreen", TitleScreen());
    } else if (currentScene == SceneFlow::kPark) {
        fadeIn = false;
        playBGM = false;
        fadeOut = true;
        Main().SetLoop(true);
        Drone().SetLoop(false);
        StartSequence("Park", Park());
    } else {
        fadeIn = false;
        playBGM = true;
        fadeOut = true;
        // No looping here, because BGM01 and BGM02 stop and replay the channels themselves.
        Main().SetLoop(false);
        Drone().SetLoop(false);
        StartSequence("Normal", Normal());
    }
}

Task BGMControl::TitleScreen() {
    Main().SetPitch(1.0f);
    AudioPlayer::instance->PlaySoundTrack(bgmClip);
    // From silence to a saved volume of 0.8 takes about 160 steps of 0.005, at least 1.6 s.
    while (Main().volume() < SavedVolume() && fadeIn) {
        Main().SetVolume(Main().volume() + kTitleFadeInStep);
        co_await WaitSeconds(kStepSeconds);
    }
    fadeIn = false;
    Main().SetVolume(SavedVolume());
}

Task BGMControl::Park() {
    while (Main().volume() > 0.0f && fadeOut) {
        StepBoth(-kParkFadeOutStep);
        co_await WaitSeconds(kStepSeconds);
    }
    fadeOut = false;
    Main().SetVolume(0.0f);
    Drone().SetVolume(0.0f);
    // The channel may still carry a random pitch from BGM01, which would detune the ending song.
    Main().SetPitch(1.0f);
    Main().Stop();
    Drone().Stop();
    // Raised only after both channels have stopped, so the old music is not heard again.
    Main().SetVolume(SavedVolume());
    Drone().SetVolume(SavedVolume());
}

Task BGMControl::Normal() {
    while (Main().volume() > 0.0f && fadeOut) {
        StepBoth(-kNormalFadeOutStep);
        co_await WaitSeconds(kStepSeconds);
    }
    fadeOut = false;
    fadeIn = true;
    Main().SetVolume(0.0f);
    Drone().SetVolume(0.0f);
    Main().Stop();
    Drone().Stop();
    StartSequence("NormalFadeIn", NormalFadeIn());
}

Task BGMControl::NormalFadeIn() {
    while (Main().volume() < SavedVolume() && fadeIn) {
        StepBoth(kNormalFadeInStep);
        co_await WaitSeconds(kStepSeconds);
    }
    fadeIn = false;
    Main().SetVolume(SavedVolume());
    Drone().SetVolume(SavedVolume());
    StartSequence("BGM01", BGM01());
    StartSequence("BGM02", BGM02());
}

Task BGMControl::BGM01() {
    while (playBGM) {
        Main().SetPitch(random().Range(lowPitchRange, highPitchRange));
        AudioPlayer::instance->PlaySoundTrack(bgmClip);
        // A shorter clip leaves silence for the rest of the 42 s; a new round starts every 47 to
        // 52 s.
        co_await WaitSeconds(kTrackSeconds);
        Main().Stop();
        co_await WaitSeconds(random().Range(kMinTrackGap, kMaxTrackGap));
    }
}

Task BGMControl::BGM02() {
    while (playBGM) {
        co_await WaitSeconds(random().Range(kMinDroneWait, kMaxDroneWait));
        // The draw is used directly as an index: with three clips it must be 0, 1 or 2, so the
        // list must not be empty.
        const int drone = random().Range(0, static_cast<int>(droneClips.size()));
        AudioPlayer::instance->PlaySoundTrack2(droneClips[static_cast<size_t>(drone)]);
        co_await WaitSeconds(kDroneSeconds);
        Drone().Stop();
    }
}

void BGMControl::StartEndingSong() {
    Main().SetVolume(SavedVolume());
    AudioPlayer::instance->PlaySoundTrack(bgmClip);
}

TW_REGISTER_COMPONENT(BGMControl) {
    t.Field("bgmClip", &BGMControl::bgmClip);
    t.Field("droneClips", &BGMControl::droneClips).Required();
    t.Op("StartEndingSong", &BGMControl::StartEndingSong);
}

}  // namespace tw
