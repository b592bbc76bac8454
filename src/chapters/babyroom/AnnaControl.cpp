/*
 * Walks the character out of the room once, after a tap. MoveAna checks and records the tap,
 * AnaMove then runs dialogue, walk, events and removal in order, and FixedUpdate turns the shared
 * moveSpeed into motion, so raising that one value is what sets her moving.
 */
#include "chapters/babyroom/AnnaControl.h"

#include "actions/SmartUtilities.h"
#include "audio/SystemSoundControl.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/anim/Animator.h"

namespace tw {

void AnnaControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    anim = GetComponent<Animator>();
    GameObject* audio = FindWithTag("AudioPlayer");
    systemSoundS = audio != nullptr ? audio->GetComponent<SystemSoundControl>() : nullptr;
}

void AnnaControl::MoveAna() {
    // Taps are ignored until the first dialogue is recorded, and again after the first accepted
    // one, so AnaMove cannot be started twice.
    if (!GameManager::instance->HasCheckPoint(CheckPoints::FirstDialogueDone) || clicked) {
        return;
    }
    if (systemSoundS != nullptr) {
        systemSoundS->PlayItemUseSound();
    }
    saveS->SaveCheckPoint(CheckPoints::BBRAnnaIsTapped);
    StartSequence("AnaMove", AnaMove());
    clicked = true;
}

// Restores only the end state; neither event is fired again.
void AnnaControl::AnnaIsGone() {
    gameObject()->SetActive(false);
}

void AnnaControl::FixedUpdate() {
    Vec3 p = gameObject()->localPosition();
    // While moveSpeed is 0 she stays put; subtracting makes a positive speed go left.
    p.x -= moveSpeed * time().fixedDeltaTime;
    gameObject()->SetLocalPosition(p);
}

Task AnnaControl::AnaMove() {
    smartS->MasterInitiateDialogue(1);
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    anim->SetBool("startWalking", true);
    // Counted in 32-bit floats: eight steps of 0.2 from 0 land just above 1.6 and end the loop,
    // where doubles would stop one step short of it and take a ninth.
    while (moveSpeed < kWalkSpeed) {
        moveSpeed += kSpeedStep;
        co_await WaitSeconds(kSpeedStepSeconds);
    }
    co_await WaitSeconds(kEventZeroSeconds);
    smartS->MasterEventCallBack(0);
    co_await WaitSeconds(kGoneSeconds);
    smartS->MasterEventCallBack(1);
    saveS->SaveCheckPoint(CheckPoints::BBRAnnaIsGone);
    // Comes last, after both events have fired and the checkpoint is saved.
    gameObject()->SetActive(false);
}

TW_REGISTER_COMPONENT(AnnaControl) {
    t.Records({CheckPoints::BBRAnnaIsTapped, CheckPoints::BBRAnnaIsGone});
    t.Field("moveSpeed", &AnnaControl::moveSpeed);
    t.Op("MoveAna", &AnnaControl::MoveAna);
    t.Restore("AnnaIsGone", &AnnaControl::AnnaIsGone);
}

}  // namespace tw
