/*
 * Runs the soldier as a chain of tap, timed sequence and checkpoint. TouchEnemySoldier starts
 * either the walk into the light or the signalling, chosen by initialMoveDone; the walk back to
 * the left between the two is started from outside or by a restore. The sequences switch the tap
 * area off while he is busy and time his walks by pairing MoveSoldier with a later StopSoldier.
 * Restores set the same flag, tap area and position directly, so a later tap takes the same path
 * as in live play.
 */
#include "chapters/landmark/ForestSoldierControl.h"

#include "actions/SmartUtilities.h"
#include "audio/SystemSoundControl.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"

namespace tw {

namespace {
constexpr const char* kWalk = "walkCarry";
// In the soldier's activation list: the knife he leaves, and the light he steps into.
constexpr int kKnifeObject = 1;
constexpr int kLightObject = 2;
}  // namespace

void ForestSoldierControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    anim = GetComponent<Animator>();
    tapAreaS = GetComponent<Collider2D>();
    // The sounds are optional: without the tagged object a tap is silent. The other components are
    // used unchecked, so they must be on his own object.
    GameObject* audio = FindWithTag("AudioPlayer");
    systemSoundS = audio != nullptr ? audio->GetComponent<SystemSoundControl>() : nullptr;
}

// While initialMoveDone is false a tap takes the second branch, and secondClicked blocks a repeat.
// Once SoldierActivation or a restore has set the flag, only the signal branch can run, and
// clicked limits that to one run.
void ForestSoldierControl::TouchEnemySoldier() {
    if (initialMoveDone && !clicked) {
        if (systemSoundS != nullptr) {
            systemSoundS->PlayItemUseSound();
        }
        ActivateLightSignal();
        clicked = true;
    } else if (!initialMoveDone && !secondClicked) {
        if (systemSoundS != nullptr) {
            systemSoundS->PlayItemUseSound();
        }
        saveS->SaveCheckPoint(CheckPoints::LMKEnemyClicked);
        ActivateSoldier();
        MoveSoldier();
        secondClicked = true;
    }
}

// Starts the clock of the first walk but not the movement; the caller adds MoveSoldier at once so
// that both begin together.
void ForestSoldierControl::ActivateSoldier() {
    tapAreaS->SetTapArea(false);
    smartS->MasterInitiateDialogue(kStepOutDialogue);
    StartSequence("SoldierActivation", SoldierActivation());
}

// StopSoldier does not cancel this Invoke, so a stop must come more than 0.5 s later, or Move
// would set him going again afterwards.
void ForestSoldierControl::MoveSoldier() {
    anim->SetBool(kWalk, true);
    Invoke("Move", kMoveDelaySeconds);
}

void ForestSoldierControl::Move() {
    smartS->MasterMoveTranslate(-kWalkSpeed, 0.0f);
}

void ForestSoldierControl::StopSoldier() {
    smartS->MasterStopTranslate();
    anim->SetBool(kWalk, false);
}

void ForestSoldierControl::SoldierMoveToLeftEdge() {
    StartSequence("SoldierMoveToLeft", SoldierMoveToLeft());
}

void ForestSoldierControl::ActivateLightSignal() {
    saveS->SaveCheckPoint(CheckPoints::LMKSoldierSignaled);
    tapAreaS->SetTapArea(false);
    StartSequence("LightSignals", LightSignals());
}

// Of the 4.5 s the first 0.5 s pass before Move, which leaves 4 s at 2 units per second, or 8
// units.
Task ForestSoldierControl::SoldierActivation() {
    co_await WaitSeconds(kStepOutSeconds);
    smartS->MasterActivateObject(kLightObject);
    StopSoldier();
    co_await WaitSeconds(kAppearedSeconds);
    // Set before event 0, so that whatever the event starts already finds him arrived. The tap
    // area stays off until he reaches the signal position.
    initialMoveDone = true;
    smartS->MasterEventCallBack(0);
    saveS->SaveCheckPoint(CheckPoints::LMKEnemyAppeared);
}

Task ForestSoldierControl::SoldierMoveToLeft() {
    MoveSoldier();
    co_await WaitSeconds(kToSignalSeconds);
    StopSoldier();
    // Opened only after he has stopped, so a tap cannot start the signals in the middle of the
    // walk.
    tapAreaS->SetTapArea(true);
    saveS->SaveCheckPoint(CheckPoints::LMKEnemyInPosition);
}

// Event 1 comes at 0 s, the dialogue at 1 s and event 2 at 8 s; he then stays until the dialogue
// has closed, however long the player reads.
Task ForestSoldierControl::LightSignals() {
    smartS->MasterEventCallBack(1);
    co_await WaitSeconds(kSignalDialogueSeconds);
    smartS->MasterInitiateDialogue(kSignalDialogue);
    co_await WaitSeconds(kSignalOffSeconds);
    smartS->MasterEventCallBack(2);
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    // No stop follows this walk: he moves for 4.5 of the 5 s, about 9 units, and is then switched
    // off with his object.
    MoveSoldier();
    smartS->MasterActivateObject(kKnifeObject);
    saveS->SaveCheckPoint(CheckPoints::LMKKnifeCanBePickup);
    co_await WaitSeconds(kGoneSeconds);
    gameObject()->SetActive(false);
}

// Changes only the local x; height and depth stay as the scene set them.
void ForestSoldierControl::PlaceAt(float x) {
    Vec3 p = gameObject()->localPosition();
    p.x = x;
    gameObject()->SetLocalPosition(p);
}

void ForestSoldierControl::EnemySoldierHasAppeared() {
    initialMoveDone = true;
    tapAreaS->SetTapArea(false);
    PlaceAt(kAppearedX);
}

// Placing him first gives the walk the same starting point in live play and after a restore.
void ForestSoldierControl::FlashBackHasHappened() {
    EnemySoldierHasAppeared();
    SoldierMoveToLeftEdge();
}

// Without initialMoveDone a tap here would play the first walk again instead of the signals.
void ForestSoldierControl::EnemySoldierAtSignalPosition() {
    initialMoveDone = true;
    PlaceAt(kSignalX);
    tapAreaS->SetTapArea(true);
}

void ForestSoldierControl::KnifeCanBePickedup() {
    gameObject()->SetActive(false);
}

// The recorded checkpoints are the five that the methods above save; keep the two in step.
TW_REGISTER_COMPONENT(ForestSoldierControl) {
    t.Records({CheckPoints::LMKEnemyClicked, CheckPoints::LMKEnemyAppeared, CheckPoints::LMKEnemyInPosition,
               CheckPoints::LMKSoldierSignaled, CheckPoints::LMKKnifeCanBePickup});
    t.Field("initialMoveDone", &ForestSoldierControl::initialMoveDone);
    t.Op("TouchEnemySoldier", &ForestSoldierControl::TouchEnemySoldier);
    t.Op("ActivateSoldier", &ForestSoldierControl::ActivateSoldier);
    t.Op("MoveSoldier", &ForestSoldierControl::MoveSoldier);
    t.Op("Move", &ForestSoldierControl::Move);
    t.Op("StopSoldier", &ForestSoldierControl::StopSoldier);
    t.Op("SoldierMoveToLeftEdge", &ForestSoldierControl::SoldierMoveToLeftEdge);
    t.Op("ActivateLightSignal", &ForestSoldierControl::ActivateLightSignal);
    t.Restore("EnemySoldierHasAppeared", &ForestSoldierControl::EnemySoldierHasAppeared);
    t.Restore("FlashBackHasHappened", &ForestSoldierControl::FlashBackHasHappened);
    t.Restore("EnemySoldierAtSignalPosition", &ForestSoldierControl::EnemySoldierAtSignalPosition);
    t.Restore("KnifeCanBePickedup", &ForestSoldierControl::KnifeCanBePickedup);
}

}  // namespace tw
