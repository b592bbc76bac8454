/*
 * Holds the second deer back until the player has got far enough. Awake() checks the checkpoint
 * list, Start() decides whether the deer is still due, and Deer2Return() waits for the gate and
 * then sends it.
 */
#include "chapters/forest/ForestManager.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "scenes/SceneFlow.h"

namespace tw {

void ForestManager::Awake() {
    SetNextScene(SceneFlow::kAdvance);
    LevelManager_Base::Awake();
    smartS = GetComponent<SmartUtilities>();
    // Entry 5 is read in Start(), so a list of five is refused and six is the least that passes.
    if (checkpointsToClear.size() <= kDeerReturnedEntry) {
        throw ContentError(ContentProblem{"", gameObject()->Path(), "ForestManager.checkpointsToClear",
                                          "needs six entries: four that send the second deer, one unused, "
                                          "and the one that marks its return"});
    }
}

void ForestManager::Start() {
    if (GameManager::instance->HasCheckPoint(checkpointsToClear[kDeerReturnedEntry])) {
        return;
    }
    StartSequence("Deer2Return", Deer2Return());
}

Task ForestManager::Deer2Return() {
    co_await WaitForCheckpoints(kDeerGateEntries);
    // The deer is switched on before the event that makes it run.
    smartS->MasterActivateObject(0);
    smartS->MasterEventCallBack(0);
}

TW_REGISTER_COMPONENT(ForestManager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
}

}  // namespace tw
