/*
 * Plays the sergeant's last run from a tap to the hit. StartFinalAct checks the one-time flag and
 * the checkpoint, then starts SaveDelana, which brings out the runner, sets the speed that
 * FixedUpdate applies and asks for slow motion. SaveDelana ends with him still running; HitPart,
 * started by WaitForHit, ends the slow motion, the run animation and the movement.
 */
#include "chapters/battlefield/TheGournamiControl2.h"

#include "actions/SmartUtilities.h"
#include "audio/SystemSoundControl.h"
#include "chapters/battlefield/FigureMotion.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/anim/Animator.h"
#include "ui/SmartReply.h"

namespace tw {

namespace {

// The first two index the object list and the next two the event callbacks, so the equal numbers
// do not clash.
constexpr int kRunner = 0;
constexpr int kEmptyHatch = 1;
constexpr int kFinalActEvent = 0;
constexpr int kRunEvent = 1;
constexpr const char* kAtHisPost = "BFD_Shooting_HalfStandLoop_D&G";

bool DialogueOpen() {
    return GameManager::instance->dialogueActive;
}

}  // namespace

void TheGournamiControl2::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    replyS = GetComponent<SmartReply>();
    GameObject* audio = FindWithTag("AudioPlayer");
    // The sound player is optional: without it this stays nullptr and StartFinalAct goes on
    // silently.
    systemSoundS = audio != nullptr ? audio->GetComponent<SystemSoundControl>() : nullptr;
    anim2 = gournami2 != nullptr ? gournami2->GetComponent<Animator>() : nullptr;
}

void TheGournamiControl2::Start() {
    smartS->MasterPlayAnimationState(kAtHisPost, 0, 0.0f);
}

void TheGournamiControl2::FixedUpdate() {
    MoveAlongX(gournami2Container, moveSpeed * time().fixedDeltaTime);
}

void TheGournamiControl2::StartFinalAct() {
    // The flag is set only at the end of an accepted tap, so a tap made too early can be repeated.
    // Afterwards a tap is ignored and gets no reply.
    if (clicked) {
        return;
    }
    if (!GameManager::instance->HasCheckPoint(CheckPoints::BFD02DelanaDead)) {
        if (replyS != nullptr) {
            replyS->Reply();
        }
        return;
    }
    if (systemSoundS != nullptr) {
        systemSoundS->PlayItemUseSound();
    }
    smartS->MasterEventCallBack(kFinalActEvent);
    smartS->MasterPlayAnimationBool("getOutOfTank", true);
    // Recorded as the act begins, before the climb and the run have played.
    saveS->SaveCheckPoint(CheckPoints::BFD02FinalActStarted);
    StartSequence("SaveDelana", SaveDelana());
    clicked = true;
}

Task TheGournamiControl2::SaveDelana() {
    // Counted in game time from the tap: the hatch object appears at about 2.0 s, the run starts
    // at 2.5 s and slow motion is asked for at 3.5 s.
    co_await WaitSeconds(kClimbSeconds);
    smartS->MasterActivateObject(kEmptyHatch);
    co_await WaitSeconds(kJumpSeconds);
    smartS->MasterEventCallBack(kRunEvent);
    smartS->MasterActivateObject(kRunner);
    smartS->MasterInitiateDialogue(kRunDialogue);
    anim2->SetBool("runToDelana", true);
    // Set only now, so the container stays in place during the climb.
    moveSpeed = kRunSpeed;
    co_await WaitSeconds(kSlowMotionAfterSeconds);
    smartS->MasterStartSlowMotion();
}

void TheGournamiControl2::GournamiFlip() {
    smartS->MasterPlayAnimationState("Soldier_LookAtDelana", 0, 0.0f);
}

void TheGournamiControl2::WaitForHit() {
    StartSequence("HitPart", HitPart());
}

Task TheGournamiControl2::HitPart() {
    // Slow motion, animation and speed are all dealt with before the wait for the dialogue below;
    // otherwise he would run on, slowed, for as long as a dialogue stayed open.
    smartS->MasterEndSlowMotion();
    anim2->SetBool("runToDelana", false);
    moveSpeed = 0.0f;
    // His own cry may still be on the panel; Kyle's follows it instead of cutting it short.
    co_await WaitWhile(DialogueOpen);
    smartS->MasterInitiateDialogue(kHitDialogue);
    co_await WaitSeconds(kHitSeconds);
}

void TheGournamiControl2::MoveGournami() {
    // The sign gives the direction: -0.2 creeps left, against the run's 1.0 to the right.
    moveSpeed = kCreepSpeed;
}

void TheGournamiControl2::StopGournami() {
    moveSpeed = 0.0f;
}

void TheGournamiControl2::GournamiHitHelper() {
    gameObject()->SetActive(false);
}

TW_REGISTER_COMPONENT(TheGournamiControl2) {
    t.Records({CheckPoints::BFD02FinalActStarted});
    t.Field("gournami2", &TheGournamiControl2::gournami2);
    t.Field("gournami2Container", &TheGournamiControl2::gournami2Container);
    t.Op("StartFinalAct", &TheGournamiControl2::StartFinalAct);
    t.Op("GournamiFlip", &TheGournamiControl2::GournamiFlip);
    t.Op("WaitForHit", &TheGournamiControl2::WaitForHit);
    t.Op("MoveGournami", &TheGournamiControl2::MoveGournami);
    t.Op("StopGournami", &TheGournamiControl2::StopGournami);
    t.Restore("GournamiHitHelper", &TheGournamiControl2::GournamiHitHelper);
}

}  // namespace tw
