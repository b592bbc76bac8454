/*
 * Controls his wall pose, his entry into the portal and the turning clock hands. EnterPortal()
 * starts a coroutine that paces particles, dialogues and events, and partway through it raises the
 * flag that lets FixedUpdate() turn the hands. WalkIntoPortal() is a separate operation that
 * borrows the walking limits of PlayerControl to stop him at the door.
 */
#include "chapters/babyroom/KyleControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "player/PlayerControl.h"

namespace tw {

void KyleControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    anim = GetComponent<Animator>();
}

void KyleControl::FaceWall() {
    anim->SetBool("faceWall", true);
}

void KyleControl::GelHasBeenApplied() {
    // The boolean too: with it false the controller would walk him straight back out of the state.
    anim->SetBool("faceWall", true);
    // Starts the state at its end, so he is already turned and is not seen turning.
    anim->Play(kFaceWallState, 0, 1.0f);
}

void KyleControl::EnterPortal() {
    smartS->MasterinitiateAllParticles();
    StartSequence("SceneChange", SceneChange());
}

void KyleControl::WalkIntoPortal() {
    auto* walker = GetComponent<PlayerControl>();
    if (walker == nullptr || portalDoor == nullptr) {
        return;
    }
    // Only the limit on the side he walks towards is moved. From x = 2 with the door at 5,
    // maxPos.x becomes 5 and he walks right; with the door at -3, minPos.x becomes -3 and he walks
    // left.
    const float door = portalDoor->position().x;
    walker->playerClamp = true;
    if (gameObject()->position().x >= door) {
        walker->minPos.x = door;
        walker->WalkLeft();
    } else {
        walker->maxPos.x = door;
        walker->WalkRight();
    }
}

void KyleControl::FixedUpdate() {
    if (!spin) {
        return;
    }
    // Scaling by the step keeps the turn rate independent of the physics rate: 90 degrees per
    // second at a 0.02 s step adds 1.8 degrees.
    const float step = time().fixedDeltaTime;
    if (longArm != nullptr) {
        longArm->transform().localRotation += spinSpeedLong * step;
    }
    if (shortArm != nullptr) {
        shortArm->transform().localRotation += spinSpeedShort * step;
    }
}

Task KyleControl::SceneChange() {
    co_await WaitSeconds(kParticlesSeconds);
    smartS->MasterInitiateDialogue(5);
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    smartS->MasterEventCallBack(1);
    anim->SetBool("enterPortal", true);
    co_await WaitSeconds(kEnterSeconds);
    // Nothing in this class lowers the flag again, so the hands keep turning through the last
    // dialogue.
    spin = true;
    smartS->MasterEventCallBack(2);
    for (int glow = 0; glow < 3; ++glow) {
        smartS->MasterFadeInLerp(glow, kGlowFadeSeconds);
    }
    co_await WaitSeconds(kSpinSeconds);
    smartS->MasterInitiateDialogue(6);
    smartS->MasterStopAllParticles();
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    smartS->MasterEventCallBack(0);
}

TW_REGISTER_COMPONENT(KyleControl) {
    t.Field("longArm", &KyleControl::longArm);
    t.Field("shortArm", &KyleControl::shortArm);
    t.Field("spinSpeedLong", &KyleControl::spinSpeedLong);
    t.Field("spinSpeedShort", &KyleControl::spinSpeedShort);
    t.Field("portalDoor", &KyleControl::portalDoor);
    t.Op("FaceWall", &KyleControl::FaceWall);
    t.Restore("GelHasBeenApplied", &KyleControl::GelHasBeenApplied);
    t.Op("EnterPortal", &KyleControl::EnterPortal);
    t.Op("WalkIntoPortal", &KyleControl::WalkIntoPortal);
}

}  // namespace tw
