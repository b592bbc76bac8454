/*
 * Plays the roadside scene as one sequence, or skips it on restore by hiding the object without
 * dialogue or event.
 */
#include "chapters/advance/BrigadeTextControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"

namespace tw {

void BrigadeTextControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void BrigadeTextControl::StartBrigadeText() {
    StartSequence("Arrival", Arrival());
}

Task BrigadeTextControl::Arrival() {
    smartS->MasterInitiateDialogue(0);
    // The dialogue is requested first, because this wait ends as soon as dialogueActive is false.
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    smartS->MasterEventCallBack(0);
    // Leaves time for what event 0 started before the object disappears.
    co_await WaitSeconds(kGoneSeconds);
    gameObject()->SetActive(false);
}

void BrigadeTextControl::FirstDialogueHasTakenPlace() {
    gameObject()->SetActive(false);
}

TW_REGISTER_COMPONENT(BrigadeTextControl) {
    t.Op("StartBrigadeText", &BrigadeTextControl::StartBrigadeText);
    t.Restore("FirstDialogueHasTakenPlace", &BrigadeTextControl::FirstDialogueHasTakenPlace);
}

}  // namespace tw
