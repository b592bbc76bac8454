/*
 * Closes the visit with a single coroutine that alternates dialogues, object events and timed
 * waits, then hands over to SceneChange(). GoBack() is the way in, and its flag keeps a second tap
 * from starting the sequence again. The dialogue waits poll the shared GameManager flag, so the
 * step after a dialogue holds until the player has closed it.
 */
#include "chapters/babyroom/Babyroom02Manager.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "scenes/SceneFlow.h"

namespace tw {

void Babyroom02Manager::Awake() {
    smartS = GetComponent<SmartUtilities>();
    SetNextScene(SceneFlow::kBattlefield02);
    LevelManager_Base::Awake();
}

void Babyroom02Manager::GoBack() {
    if (goingBack) {
        return;
    }
    goingBack = true;
    StartSequence("WayBack", WayBack());
}

Task Babyroom02Manager::WayBack() {
    co_await WaitSeconds(kPromiseDelaySeconds);
    // The vision's own dialogue is read to its end first, even once its last line is up.
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    smartS->MasterInitiateDialogue(kPromiseDialogue);
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    smartS->MasterEventCallBack(0);
    // No dialogue is waited for between the events and the years, so event 1 comes 1.5 s after
    // event 0 and dialogue 6 another 2.5 s later, 4 s in all.
    co_await WaitSeconds(kStepInSeconds);
    smartS->MasterEventCallBack(1);
    co_await WaitSeconds(kThroughTheWallSeconds);
    smartS->MasterInitiateDialogue(kYearsDialogue);
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    SceneChange();
}

TW_REGISTER_COMPONENT(Babyroom02Manager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
    t.Op("GoBack", &Babyroom02Manager::GoBack);
}

}  // namespace tw
