/*
 * Runs the radio scene as two chained sequences. The first plays the failed try, saves its
 * checkpoint and starts the second, which sleeps until the radio's own checkpoint appears and then
 * makes the call. That wait is also registered as an operation, so it can begin without the first
 * try. Walking is separate: MoveDelana and StopDelana only set the speed that FixedUpdate applies.
 */
#include "chapters/battlefield/TheDelanaControl2.h"

#include "actions/SmartUtilities.h"
#include "chapters/battlefield/FigureMotion.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/anim/Animator.h"

namespace tw {

namespace {

// Positions in the object list set up for this component; reordering that list means changing
// these numbers too.
constexpr int kFigure = 0;
constexpr int kBody = 1;
constexpr int kSoul = 2;

// The flag is global, so whichever dialogue is open holds up the sequences that wait on it.
bool DialogueOpen() {
    return GameManager::instance->dialogueActive;
}

}  // namespace

void TheDelanaControl2::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    radioWavesAnim = radioWaves != nullptr ? radioWaves->GetComponent<Animator>() : nullptr;
}

void TheDelanaControl2::FixedUpdate() {
    // At -0.4 units a second, a physics step of 0.02 s moves her 0.008 to the left.
    MoveAlongX(delana2, moveSpeed * time().fixedDeltaTime);
}

void TheDelanaControl2::DelanaRadioUse() {
    StartSequence("TryToUseRadio", TryToUseRadio());
}

Task TheDelanaControl2::TryToUseRadio() {
    co_await WaitSeconds(kTryDelaySeconds);
    smartS->MasterPlayAnimationBool("useRadio", true);
    smartS->MasterInitiateDialogue(kRadioDeadDialogue);
    co_await WaitWhile(DialogueOpen);
    smartS->MasterPlayAnimationBool("useRadio", false);
    // Saved only after the dialogue has closed, so a try broken off during it is not recorded.
    saveS->SaveCheckPoint(CheckPoints::BFD02RadioNotWorking);
    WaitForRadioToBeElectrified();
}

void TheDelanaControl2::WaitForRadioToBeElectrified() {
    StartSequence("WaitForRadioElectricution", WaitForRadioElectricution());
}

Task TheDelanaControl2::WaitForRadioElectricution() {
    // Tests a recorded checkpoint, not a passing event, so a radio that came to life before this
    // wait began still leads to the call.
    co_await WaitUntil([] { return GameManager::instance->HasCheckPoint(CheckPoints::BFD02RadioWorked); });
    radioWavesAnim->SetBool("play", true);
    co_await WaitSeconds(kCallDelaySeconds);
    smartS->MasterPlayAnimationBool("useRadio", true);
    smartS->MasterInitiateDialogue(kRadioWorksDialogue);
    co_await WaitWhile(DialogueOpen);
    smartS->MasterPlayAnimationBool("useRadio", false);
    // Saved before the last wait, so the record of the call does not depend on the waves playing
    // out.
    saveS->SaveCheckPoint(CheckPoints::BFD02FinishedUsingRadio);
    co_await WaitSeconds(kWavesAfterCallSeconds);
    radioWavesAnim->SetBool("play", false);
}

void TheDelanaControl2::MoveDelana() {
    moveSpeed = kWalkSpeed;
}

void TheDelanaControl2::StopDelana() {
    moveSpeed = 0.0f;
}

void TheDelanaControl2::DelanaIsDead() {
    // This is the component's own object, but switching it off does not end the running method, so
    // the body and the soul are still switched on.
    smartS->MasterDeactivateObject(kFigure);
    smartS->MasterActivateObject(kBody);
    smartS->MasterActivateObject(kSoul);
}

void TheDelanaControl2::FinishedUsingRadio() {
    smartS->MasterPlayAnimationState("BFD_Shooting_HalfStandLoop_D&G", 0, 1.0f);
}

void TheDelanaControl2::GournamiHitHelper() {
    gameObject()->SetActive(false);
}

TW_REGISTER_COMPONENT(TheDelanaControl2) {
    t.Records({CheckPoints::BFD02RadioNotWorking, CheckPoints::BFD02FinishedUsingRadio});
    t.Field("delana2", &TheDelanaControl2::delana2);
    t.Field("radioWaves", &TheDelanaControl2::radioWaves);
    t.Field("moveSpeed", &TheDelanaControl2::moveSpeed);
    t.Op("DelanaRadioUse", &TheDelanaControl2::DelanaRadioUse);
    t.Op("WaitForRadioToBeElectrified", &TheDelanaControl2::WaitForRadioToBeElectrified);
    t.Op("MoveDelana", &TheDelanaControl2::MoveDelana);
    t.Op("StopDelana", &TheDelanaControl2::StopDelana);
    t.Op("DelanaIsDead", &TheDelanaControl2::DelanaIsDead);
    t.Restore("FinishedUsingRadio", &TheDelanaControl2::FinishedUsingRadio);
    t.Restore("GournamiHitHelper", &TheDelanaControl2::GournamiHitHelper);
}

}  // namespace tw
