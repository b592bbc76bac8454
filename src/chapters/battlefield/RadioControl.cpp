/*
 * Answers the radio's tap, swaps the standing set for the fallen one and times the crackling
 * waves. ElectrifyRadio spends the item, and RadioWorked closes the tap area separately. DropRadio
 * and the two restores for the deaths share ShowDropped and differ in whether and how long the
 * waves play; all three end with the component disabled.
 */
#include "chapters/battlefield/RadioControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "ui/SmartReply.h"

namespace tw {

namespace {
constexpr int kElectricityEntry = 0;
constexpr int kRadioInPlace = 0;
constexpr int kDroppedRadio = 1;
}  // namespace

void RadioControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    tapAreaS = GetComponent<Collider2D>();
    replyS = GetComponent<SmartReply>();
    radioWavesAnim = radioWaves != nullptr ? radioWaves->GetComponent<Animator>() : nullptr;
}

void RadioControl::ElectrifyRadio() {
    const GameManager& gm = *GameManager::instance;
    // With "Electricity" selected before her first try has failed, the tap only gets the reply and
    // the item is not used.
    if (!clicked && gm.HasCheckPoint(CheckPoints::BFD02RadioNotWorking) &&
        gm.selectedItemName == kElectricity) {
        smartS->MasterUseItem(kElectricityEntry);
        // From here on a further tap falls through to the reply, even while the tap area is still
        // on.
        clicked = true;
    } else if (replyS != nullptr) {
        replyS->Reply();
    }
}

void RadioControl::RadioWorked() {
    tapAreaS->SetTapArea(false);
}

void RadioControl::ShowDropped() {
    smartS->MasterDeactivateObject(kRadioInPlace);
    smartS->MasterActivateObject(kDroppedRadio);
}

void RadioControl::DropRadio() {
    ShowDropped();
    StartSequence("RadioWave", RadioWave());
}

Task RadioControl::RadioWave() {
    // Not while the moment of her death is still slowed, nor while the game is paused.
    co_await WaitUntil([this] { return time().timeScale == TimeManager::kNormalScale; });
    radioWavesAnim->SetBool("play", true);
    co_await WaitSeconds(kDroppedWavesSeconds);
    radioWavesAnim->SetBool("play", false);
    SetEnabled(false);
}

void RadioControl::DelanaIsDeadHelper() {
    // Set although no item was used here, so a tap on the restored scene cannot spend
    // "Electricity".
    clicked = true;
    ShowDropped();
    radioWavesAnim->SetBool("play", true);
    StartSequence("StopRadioWave", StopRadioWave());
}

Task RadioControl::StopRadioWave() {
    // Real time runs on at any time scale, so these 5 s need no wait for normal speed as in
    // RadioWave.
    co_await WaitRealSeconds(kRestoredWavesSeconds);
    radioWavesAnim->SetBool("play", false);
    SetEnabled(false);
}

void RadioControl::BothDeadHelper() {
    clicked = true;
    ShowDropped();
    SetEnabled(false);
}

TW_REGISTER_COMPONENT(RadioControl) {
    t.Field("radioWaves", &RadioControl::radioWaves);
    t.Op("ElectrifyRadio", &RadioControl::ElectrifyRadio);
    t.Restore("RadioWorked", &RadioControl::RadioWorked);
    t.Op("DropRadio", &RadioControl::DropRadio);
    t.Restore("DelanaIsDeadHelper", &RadioControl::DelanaIsDeadHelper);
    t.Restore("BothDeadHelper", &RadioControl::BothDeadHelper);
}

}  // namespace tw
