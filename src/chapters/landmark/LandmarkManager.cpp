/*
 * Ends the chapter through one sequence started with the scene, which sleeps until the closing
 * checkpoint is recorded and then leads through the closing dialogue to the scene change. Awake
 * names the next scene beforehand.
 */
#include "chapters/landmark/LandmarkManager.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "scenes/SceneFlow.h"

namespace tw {

void LandmarkManager::Awake() {
    smartS = GetComponent<SmartUtilities>();
    SetNextScene(SceneFlow::kBattlefield01);
    LevelManager_Base::Awake();
}

void LandmarkManager::Start() {
    StartSequence("SceneChange", SceneChangeSequence());
}

Task LandmarkManager::SceneChangeSequence() {
    co_await WaitForCheckpoints(1);
    co_await WaitSeconds(kDialogueDelaySeconds);
    // A dialogue the player is still reading is not cut off by the closing one.
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    smartS->MasterInitiateDialogue(kClosingDialogue);
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    // Counted from the close of the dialogue, so slow reading never shortens this pause.
    co_await WaitSeconds(kTransitionDelaySeconds);
    SceneTransition();
}

TW_REGISTER_COMPONENT(LandmarkManager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
}

}  // namespace tw
