/*
 * Plays the first conversation as one sequence: a short delay, a wait for any open dialogue, its
 * own dialogue, then event 0. The component switches itself off at the end, the same state the
 * restore sets directly.
 */
#include "chapters/landmark/LandmarkControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"

namespace tw {

void LandmarkControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void LandmarkControl::StartLandmarkStory() {
    StartSequence("LandmarkStory", LandmarkStory());
}

void LandmarkControl::SoldierHasAppeared() {
    StartLandmarkStory();
}

void LandmarkControl::firstDialogueHasTakenPlace() {
    SetEnabled(false);
}

Task LandmarkControl::LandmarkStory() {
    co_await WaitSeconds(kStartDelaySeconds);
    // The soldier's own dialogue may still be open; this one waits for it instead of replacing it.
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    smartS->MasterInitiateDialogue(kStoryDialogue);
    // This relies on dialogueActive being true by the time it is first checked; otherwise event 0
    // would fire before the dialogue is read.
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    smartS->MasterEventCallBack(0);
    SetEnabled(false);
}

TW_REGISTER_COMPONENT(LandmarkControl) {
    t.Op("StartLandmarkStory", &LandmarkControl::StartLandmarkStory);
    t.Op("SoldierHasAppeared", &LandmarkControl::SoldierHasAppeared);
    t.Restore("firstDialogueHasTakenPlace", &LandmarkControl::firstDialogueHasTakenPlace);
}

}  // namespace tw
