/*
 * Lets the player mend the radio with two items in either order. FixRadio compares the selected
 * item with the flags of the pieces already placed and passes the entry to PlacePiece for the
 * first piece or CompleteRepair for the second. CompleteRepair closes the radio to taps and starts
 * the sequence with the voice and the waves. Restores show the pieces at once and set the same
 * flags, so a half-mended radio goes on from where it was.
 */
#include "chapters/landmark/RadioFix.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "ui/SmartReply.h"

namespace tw {

namespace {
// Each number serves both as the item-use entry and as the sprite fade group of its piece, so the
// two lists in the scene must keep the same order.
constexpr int kMetalEntry = 0;
constexpr int kTapeEntry = 1;
}  // namespace

void RadioFix::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    tapAreaS = GetComponent<Collider2D>();
    replyS = GetComponent<SmartReply>();
    radioWavesAnim = radioWaves != nullptr ? radioWaves->GetComponent<Animator>() : nullptr;
}

// A fade of 0 s hides both pieces at once, so the radio starts out bare.
void RadioFix::Start() {
    smartS->MasterFadeOutLerp(kMetalEntry, 0.0f);
    smartS->MasterFadeOutLerp(kTapeEntry, 0.0f);
}

void RadioFix::FixRadio() {
    // A reference to the live selection, so it is compared before a branch uses up the item and
    // not read afterwards.
    const std::string& selected = GameManager::instance->selectedItemName;
    if (radioFixed) {
        return;
    }
    // With the tape already on, the metal goes to CompleteRepair(0); with nothing on, to
    // PlacePiece(0). Metal selected again after it has been placed fails both tests and gets the
    // reply.
    if (!metalBarUsed && selected == kMetal) {
        if (ductTapeUsed) {
            CompleteRepair(kMetalEntry);
        } else {
            PlacePiece(kMetalEntry);
        }
        metalBarUsed = true;
    } else if (!ductTapeUsed && selected == kTape) {
        if (metalBarUsed) {
            CompleteRepair(kTapeEntry);
        } else {
            PlacePiece(kTapeEntry);
        }
        ductTapeUsed = true;
    } else if (replyS != nullptr) {
        replyS->Reply();
    }
}

void RadioFix::PlacePiece(int entry) {
    smartS->MasterUseItem(entry);
    smartS->MasterFadeInLerp(entry, kPieceFadeSeconds);
}

void RadioFix::CompleteRepair(int entry) {
    // Closed first, so no further tap reaches the radio while the voice is playing.
    tapAreaS->SetTapArea(false);
    smartS->MasterUseItem(entry);
    smartS->MasterFadeInLerp(entry, kPieceFadeSeconds);
    smartS->MasterEventCallBack(0);
    saveS->SaveCheckPoint(CheckPoints::LMKRadioFixed);
    radioFixed = true;
    StartSequence("RadioIsFixed", RadioIsFixed());
}

// The waves start with the dialogue and run 5 s past its close, so their total length depends on
// the reader.
Task RadioFix::RadioIsFixed() {
    radioWavesAnim->SetBool("play", true);
    smartS->MasterInitiateDialogue(kRadioVoiceDialogue);
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    saveS->SaveCheckPoint(CheckPoints::LMKRadioFixed);
    smartS->MasterEventCallBack(0);
    co_await WaitSeconds(kWavesAfterDialogueSeconds);
    radioWavesAnim->SetBool("play", false);
}

void RadioFix::ActivateRadio() {
    tapAreaS->SetTapArea(true);
}

void RadioFix::MetalBarIsOn() {
    smartS->MasterFadeInLerp(kMetalEntry, 0.0f);
    metalBarUsed = true;
}

// Sets only the tape's flag, so the metal chosen next still completes the repair.
void RadioFix::DuctTapeIsOn() {
    smartS->MasterFadeInLerp(kTapeEntry, 0.0f);
    ductTapeUsed = true;
}

void RadioFix::RadioHasBeenFixed() {
    smartS->MasterFadeInLerp(kMetalEntry, 0.0f);
    smartS->MasterFadeInLerp(kTapeEntry, 0.0f);
    // A switched-off component still answers taps: the flags keep the mended radio from asking
    // for its pieces again.
    metalBarUsed = ductTapeUsed = radioFixed = true;
    tapAreaS->SetTapArea(false);
    SetEnabled(false);
}

TW_REGISTER_COMPONENT(RadioFix) {
    t.Records({CheckPoints::LMKRadioFixed});
    t.Field("radioWaves", &RadioFix::radioWaves);
    t.Field("metalBarUsed", &RadioFix::metalBarUsed);
    t.Field("ductTapeUsed", &RadioFix::ductTapeUsed);
    t.Field("radioFixed", &RadioFix::radioFixed);
    t.Op("FixRadio", &RadioFix::FixRadio);
    t.Op("ActivateRadio", &RadioFix::ActivateRadio);
    t.Restore("MetalBarIsOn", &RadioFix::MetalBarIsOn);
    t.Restore("DuctTapeIsOn", &RadioFix::DuctTapeIsOn);
    t.Restore("RadioHasBeenFixed", &RadioFix::RadioHasBeenFixed);
}

}  // namespace tw
