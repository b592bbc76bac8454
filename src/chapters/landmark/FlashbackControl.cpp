/*
 * Plays a memory over the night scene when the character is tapped. FlashBackScene() lets one tap
 * through and starts FlashBack(), which runs dialogue, particle bursts, zoom and cross-fade in
 * turn, each waiting for the one before. The night and the memory are two sprite fade groups that
 * swap places. The restore sets the final picture directly and blocks a replay.
 */
#include "chapters/landmark/FlashbackControl.h"

#include "actions/SmartUtilities.h"
#include "audio/SystemSoundControl.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/physics/Collider2D.h"

namespace tw {

namespace {
// Sprite fade groups: the night the memory replaces, and the memory.
constexpr int kNightGroup = 0;
constexpr int kMemoryGroup = 1;
constexpr int kShimmer = 0;
constexpr int kFirstBurst = 1;
constexpr int kLastBurst = 3;
}  // namespace

void FlashbackControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    tapAreaS = GetComponent<Collider2D>();
    // Without a tagged audio object the pointer stays null and the tap simply makes no sound.
    GameObject* audio = FindWithTag("AudioPlayer");
    systemSoundS = audio != nullptr ? audio->GetComponent<SystemSoundControl>() : nullptr;
}

void FlashbackControl::FlashBackScene() {
    if (clicked) {
        return;
    }
    // Set at once, so a second tap during the delay or the dialogue cannot start the sequence
    // again.
    clicked = true;
    if (systemSoundS != nullptr) {
        systemSoundS->PlayItemUseSound();
    }
    StartFlashBackScene();
    saveS->SaveCheckPoint(CheckPoints::LMKJikyleClicked);
}

// Starts the memory without looking at clicked or setting it; the once-only rule is kept by
// FlashBackScene().
void FlashbackControl::StartFlashBackScene() {
    StartSequence("FlashBack", FlashBack());
}

Task FlashbackControl::FlashBack() {
    co_await WaitSeconds(kDialogueDelaySeconds);
    // Tapped while the radio is still talking: his story waits for the radio to finish.
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    smartS->MasterInitiateDialogue(kMemoryDialogue);
    // This second wait is for the dialogue just started; the sound and the bursts must not run
    // under it.
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    smartS->MasterPlayAudioClip(0);
    co_await WaitSeconds(kBurstDelaySeconds);
    // Effects 1, 2 and 3 burst together; effect 0, the shimmer, is left running until
    // FlashBackAppear() stops it.
    for (int burst = kFirstBurst; burst <= kLastBurst; ++burst) {
        smartS->MasterInitiateParticles(burst);
    }
    co_await WaitSeconds(kBurstSeconds);
    for (int burst = kFirstBurst; burst <= kLastBurst; ++burst) {
        smartS->MasterStopParticles(burst);
    }
    co_await WaitSeconds(kZoomDelaySeconds);
    smartS->MasterStartCameraZoom(0);
    FlashBackAppear();
    co_await WaitSeconds(kMemorySeconds);
    smartS->MasterEndCameraZoom();
    co_await WaitSeconds(kAfterZoomSeconds);
    // Recorded only after the zoom has ended, so a chapter left in the middle of the memory does
    // not count it as seen.
    saveS->SaveCheckPoint(CheckPoints::LMKFlashBackHappened);
    smartS->MasterEventCallBack(0);
}

void FlashbackControl::ActivateJikyle() {
    tapAreaS->SetTapArea(true);
}

// Both fades take the same time, so the memory comes up as the night goes down.
void FlashbackControl::FlashBackAppear() {
    smartS->MasterStopParticles(kShimmer);
    smartS->MasterFadeOutLerp(kNightGroup, kFadeSeconds);
    smartS->MasterFadeInLerp(kMemoryGroup, kFadeSeconds);
}

// The exact reverse of FlashBackAppear(), shimmer included. FlashBack() does not call it, so the
// memory stays on show when the sequence ends.
void FlashbackControl::FlashBackDisappear() {
    smartS->MasterFadeOutLerp(kMemoryGroup, kFadeSeconds);
    smartS->MasterFadeInLerp(kNightGroup, kFadeSeconds);
    smartS->MasterInitiateParticles(kShimmer);
}

void FlashbackControl::FlashBackHasHappened() {
    // His tap area comes back with the radio's restore; the memory is not played a second time.
    clicked = true;
    smartS->MasterStopParticles(kShimmer);
    // A fade time of zero in place of kFadeSeconds, so a continued chapter opens on the memory
    // with no visible change.
    smartS->MasterFadeOutLerp(kNightGroup, 0.0f);
    smartS->MasterFadeInLerp(kMemoryGroup, 0.0f);
}

void FlashbackControl::KnifeHasBeenPickedup() {}

TW_REGISTER_COMPONENT(FlashbackControl) {
    t.Records({CheckPoints::LMKJikyleClicked, CheckPoints::LMKFlashBackHappened});
    t.Field("clicked", &FlashbackControl::clicked);
    t.Op("FlashBackScene", &FlashbackControl::FlashBackScene);
    t.Op("StartFlashBackScene", &FlashbackControl::StartFlashBackScene);
    t.Op("ActivateJikyle", &FlashbackControl::ActivateJikyle);
    t.Op("FlashBackAppear", &FlashbackControl::FlashBackAppear);
    t.Op("FlashBackDisappear", &FlashbackControl::FlashBackDisappear);
    t.Restore("FlashBackHasHappened", &FlashbackControl::FlashBackHasHappened);
    t.Op("KnifeHasBeenPickedup", &FlashbackControl::KnifeHasBeenPickedup);
}

}  // namespace tw
