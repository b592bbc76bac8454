/*
 * Drives a tank and its escort from a tap to its wreck. A tap that passes the checks calls Move,
 * which sets three speeds, and FixedUpdate applies them each step until MortarHit zeroes them.
 * Physics contacts carry the story on: the mine trigger fires an event, and the shell's collision
 * starts the long MortarHit sequence, which ends by saving a checkpoint. Two restore methods
 * rebuild the state after each of the saved checkpoints without replaying the contacts.
 */
#include "chapters/battlefield/Brigade3Control2.h"

#include "actions/SmartUtilities.h"
#include "audio/SystemSoundControl.h"
#include "chapters/battlefield/FigureMotion.h"
#include "chapters/battlefield/TankParts.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "core/TimeManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "ui/SmartReply.h"

namespace tw {

namespace {

// The same number means different things in different calls: this group goes to the object calls,
// the next to the particle calls, and the last to the event and zoom calls. Passing a constant
// from the wrong group still compiles.
constexpr int kTank = 0;
constexpr int kWreck = 1;
constexpr int kEngineSmoke = 2;
constexpr int kTrackDust = 3;
constexpr int kMineBlast = 4;
constexpr int kMine = 5;
constexpr int kSecondShell = 6;
constexpr int kParapet = 7;
constexpr int kBrokenParapet = 8;
constexpr int kCrater = 9;

constexpr int kWreckFire = 0;
constexpr int kWreckSmoke = 1;
constexpr int kBlowFlash = 3;
constexpr int kBlowDebris = 4;
constexpr int kFirstNearBlast = 5;
constexpr int kLastNearBlast = 8;

constexpr int kMineEvent = 0;
constexpr int kAfterBlastEvent = 1;
constexpr int kSecondShellEvent = 2;
constexpr int kCloseUp = 0;

}  // namespace

void Brigade3Control2::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    tankRB = GetComponent<Rigidbody2D>();
    tapAreaS = GetComponent<Collider2D>();
    replyS = GetComponent<SmartReply>();
    GameObject* audio = FindWithTag("AudioPlayer");
    systemSoundS = audio != nullptr ? audio->GetComponent<SystemSoundControl>() : nullptr;
    treadsAnim = tankTreads != nullptr ? tankTreads->GetComponent<Animator>() : nullptr;
    // Entries may be null, so SetSoldiersWalking tests each one before using it.
    soldierAnims = AnimatorsOf(soldiers);
    // The souls stay hidden until MortarHit shows them. They are used without a null test here and
    // there, so each entry of the list must be set.
    for (GameObject* soul : souls) {
        soul->SetActive(false);
    }
}

void Brigade3Control2::FixedUpdate() {
    float step = time().fixedDeltaTime;
    if (tankRB != nullptr) {
        tankRB->SetVelocity({moveSpeed, 0.0f});
    }
    RollWheels(tankWheels, tankWheelSpeed, step);
    // The containers are moved by hand, not by a body's velocity, so the speed is multiplied by
    // the step: at -1.7 and a step of 0.02 s, each shifts by -0.034.
    for (GameObject* container : soldierContainers) {
        MoveAlongX(container, moveSpeedSol * step);
    }
}

void Brigade3Control2::MoveBrigade3() {
    if (clicked) {
        return;
    }
    // A tap before the radio call only gets a reply. It leaves clicked false, so the player can
    // tap again later.
    if (!GameManager::instance->HasCheckPoint(CheckPoints::BFD02FinishedUsingRadio)) {
        if (replyS != nullptr) {
            replyS->Reply();
        }
        return;
    }
    Move();
    clicked = true;
    saveS->SaveCheckPoint(CheckPoints::BFD02Tank3Activated);
}

void Brigade3Control2::SetSoldiersWalking(bool on) {
    for (Animator* anim : soldierAnims) {
        if (anim != nullptr) {
            anim->SetBool("walkCarry", on);
        }
    }
}

// Starts the drive without looking at clicked or saving anything; both are left to the caller.
// That lets the tap and the restore share it.
void Brigade3Control2::Move() {
    if (systemSoundS != nullptr) {
        systemSoundS->PlayItemUseSound();
    }
    if (threeSoldiers != nullptr) {
        threeSoldiers->SetActive(true);
    }
    SetSoldiersWalking(true);
    moveSpeed = kTankSpeed;
    tankWheelSpeed = kWheelSpeed;
    moveSpeedSol = kSoldierSpeed;
    AnimateTreads({treadsAnim}, true);
}

void Brigade3Control2::OnTriggerEnter2D(GameObject* other) {
    if (other->tag() != kMineTag) {
        return;
    }
    // Switching the mine off keeps it from being triggered again. The speeds are left alone, so
    // the tank rolls on until the shell hits.
    other->SetActive(false);
    smartS->MasterActivateObject(kMineBlast);
    smartS->MasterEventCallBack(kMineEvent);
}

void Brigade3Control2::OnCollisionEnter2D(GameObject* other) {
    if (other->tag() != kMortarTag) {
        return;
    }
    // The shell is spent before the sequence begins, so it can't go on colliding with the tank
    // while the sequence runs.
    other->SetActive(false);
    StartSequence("MortarHit", MortarHit());
}

// Adding up the waits gives the timetable: the wreck replaces the tank at 0.5 s, the blow's
// effects stop at 1.5 s, the second shell appears at 2.5 s, the camera closes in at 2.7 s and slow
// motion is asked for at 6.7 s. Changing one wait shifts everything after it.
Task Brigade3Control2::MortarHit() {
    smartS->MasterCameraShakeFlashBoth();
    smartS->MasterInitiateParticles(kWreckFire);
    smartS->MasterInitiateParticles(kWreckSmoke);
    smartS->MasterInitiateParticles(kBlowFlash);
    smartS->MasterInitiateParticles(kBlowDebris);
    // FixedUpdate keeps applying the speeds, so all three must be zeroed; stopping only the body
    // would last until the next step.
    moveSpeed = 0.0f;
    tankWheelSpeed = 0.0f;
    moveSpeedSol = 0.0f;
    AnimateTreads({treadsAnim}, false);
    SetSoldiersWalking(false);
    for (GameObject* soul : souls) {
        soul->SetActive(true);
    }
    smartS->MasterDeactivateObject(kEngineSmoke);
    smartS->MasterDeactivateObject(kTrackDust);
    co_await WaitSeconds(0.5f);
    // The flash and debris are started again right before the tank is exchanged for its wreck, so
    // the change happens amid the blast.
    smartS->MasterInitiateParticles(kBlowFlash);
    smartS->MasterInitiateParticles(kBlowDebris);
    smartS->MasterDeactivateObject(kTank);
    smartS->MasterActivateObject(kWreck);
    co_await WaitSeconds(1.0f);
    smartS->MasterStopParticles(kBlowFlash);
    smartS->MasterStopParticles(kBlowDebris);
    co_await WaitSeconds(1.0f);
    smartS->MasterActivateObject(kSecondShell);
    co_await WaitSeconds(0.2f);
    smartS->MasterStartCameraZoom(kCloseUp);
    co_await WaitSeconds(4.0f);
    // Time slows a moment after it is asked to; the second shell lands once it has, so that its
    // blast unfolds slowly.
    smartS->MasterStartSlowMotion();
    co_await WaitSeconds(TimeManager::kSlowMotionDelay);
    smartS->MasterCameraShakeFlashBoth();
    smartS->MasterEventCallBack(kSecondShellEvent);
    co_await WaitSeconds(0.2f);
    smartS->MasterInitiateParticles(kFirstNearBlast);
    co_await WaitSeconds(0.2f);
    smartS->MasterDeactivateObject(kSecondShell);
    smartS->MasterInitiateParticles(kFirstNearBlast + 1);
    smartS->MasterInitiateParticles(kFirstNearBlast + 2);
    co_await WaitSeconds(0.1f);
    smartS->MasterDeactivateObject(kParapet);
    smartS->MasterActivateObject(kBrokenParapet);
    smartS->MasterActivateObject(kCrater);
    co_await WaitSeconds(0.1f);
    smartS->MasterInitiateParticles(kLastNearBlast);
    co_await WaitSeconds(0.3f);
    // The near blast was started in parts, 5, then 6 and 7, then 8. This loop stops all four, so
    // an effect added to the blast must stay within the first and last constants.
    for (int effect = kFirstNearBlast; effect <= kLastNearBlast; ++effect) {
        smartS->MasterStopParticles(effect);
    }
    smartS->MasterEventCallBack(kAfterBlastEvent);
    co_await WaitSeconds(0.5f);
    // Normal time returns before the camera pulls back, and both are done before the dialogue
    // opens.
    smartS->MasterEndSlowMotion();
    co_await WaitSeconds(0.5f);
    smartS->MasterEndCameraZoom();
    co_await WaitSeconds(0.5f);
    smartS->MasterInitiateDialogue(kDeathDialogue);
    // The dialogue flag must be up by the time this wait first tests it, or the wait ends at once.
    // Saving afterwards means that leaving during the dialogue doesn't record the death as seen.
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    saveS->SaveCheckPoint(CheckPoints::BFD02DelanaDead);
}

void Brigade3Control2::Tank3IsActivated() {
    // Marks the tap as used, so a later tap can't start the drive or save the checkpoint a second
    // time.
    clicked = true;
    Move();
}

void Brigade3Control2::AfterDelanaDeathSegment() {
    tapAreaS->SetTapArea(false);
    // Only x is forced, to -4; the height is kept from the scene. In play the tank stops wherever
    // the shell meets it, so a restored wreck gets one fixed place.
    gameObject()->SetPosition({kWreckX, gameObject()->position().y, 0.0f});
    if (threeSoldiers != nullptr) {
        threeSoldiers->SetActive(false);
    }
    // The mine goes too: in play the trigger switched it off, but a restore never passes through
    // that contact.
    for (int object : {kTank, kEngineSmoke, kTrackDust, kMine}) {
        smartS->MasterDeactivateObject(object);
    }
    smartS->MasterActivateObject(kWreck);
    smartS->MasterInitiateParticles(kWreckFire);
    smartS->MasterInitiateParticles(kWreckSmoke);
}

TW_REGISTER_COMPONENT(Brigade3Control2) {
    t.Records({CheckPoints::BFD02Tank3Activated, CheckPoints::BFD02DelanaDead});
    t.Field("tankWheels", &Brigade3Control2::tankWheels);
    t.Field("tankTreads", &Brigade3Control2::tankTreads);
    t.Field("threeSoldiers", &Brigade3Control2::threeSoldiers);
    t.Field("soldierContainers", &Brigade3Control2::soldierContainers);
    t.Field("soldiers", &Brigade3Control2::soldiers);
    t.Field("souls", &Brigade3Control2::souls);
    t.Field("moveSpeed", &Brigade3Control2::moveSpeed);
    t.Field("tankWheelSpeed", &Brigade3Control2::tankWheelSpeed);
    t.Field("moveSpeedSol", &Brigade3Control2::moveSpeedSol);
    t.Op("MoveBrigade3", &Brigade3Control2::MoveBrigade3);
    t.Op("Move", &Brigade3Control2::Move);
    t.Restore("Tank3IsActivated", &Brigade3Control2::Tank3IsActivated);
    t.Restore("AfterDelanaDeathSegment", &Brigade3Control2::AfterDelanaDeathSegment);
}

}  // namespace tw
