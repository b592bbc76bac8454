#include "core/TimeManager.h"

#include "audio/AudioPlayer.h"
#include "ui/CanvasManager.h"

namespace tw {

void TimeManager::Awake() {
    currentSceneID = world().activeSceneIndex();
    if (currentSceneID != kLoadingScene) {
        if (GameObject* hub = FindWithTag("CanvasManager")) {
            canvasS = hub->GetComponent<CanvasManager>();
        }
    }
}

void TimeManager::StartSlowMotion() {
    if (canvasS != nullptr) {
        canvasS->SlowMotionOn();
    }
    StartSequence("SlowMotion", SlowMotion());
}

Task TimeManager::SlowMotion() {
    co_await WaitSeconds(kSlowMotionDelay);
    world().SetTimeScale(kSlowMotionScale);
}

void TimeManager::EndSlowMotion() {
    // A start still in its wait would otherwise slow the game after this end has run, and nothing
    // would bring it back.
    StopSequence("SlowMotion");
    StartSequence("SlowMotionOff", SlowMotionOff());
}

Task TimeManager::SlowMotionOff() {
    co_await WaitRealSeconds(kSlowMotionEndDelay);
    if (time().timeScale == kPausedScale) {
        // Paused behind a panel: the game must stay frozen, and resuming must not bring back the
        // slow motion that has just ended.
        currentTimeScale = kNormalScale;
    } else {
        world().SetTimeScale(kNormalScale);
    }
    if (canvasS != nullptr) {
        canvasS->SlowMotionOff();
    }
}

void TimeManager::SetTimeScaleZero() {
    // A second pause (the hint panel over the pause panel) must not replace the scale to come back
    // to with 0.
    if (time().timeScale != kPausedScale) {
        currentTimeScale = time().timeScale;
    }
    if (AudioPlayer* audio = AudioPlayer::instance) {
        audio->VolumeToZero();
        audio->BGMVolumeToZero();
    }
    world().SetTimeScale(kPausedScale);
}

void TimeManager::SetTimeScaleBack() {
    if (AudioPlayer* audio = AudioPlayer::instance) {
        audio->VolumeToCurrentLevel();
        audio->BGMVolumeToCurrentLevel();
    }
    world().SetTimeScale(currentTimeScale);
}

void TimeManager::SetTimeScaleToOne() {
    world().SetTimeScale(kNormalScale);
}

TW_REGISTER_COMPONENT(TimeManager) {
    t.Op("StartSlowMotion", &TimeManager::StartSlowMotion);
    t.Op("EndSlowMotion", &TimeManager::EndSlowMotion);
    t.Op("SetTimeScaleZero", &TimeManager::SetTimeScaleZero);
    t.Op("SetTimeScaleBack", &TimeManager::SetTimeScaleBack);
    t.Op("SetTimeScaleToOne", &TimeManager::SetTimeScaleToOne);
}

}  // namespace tw
