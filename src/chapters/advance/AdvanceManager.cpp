/*
 * Ends the chapter: Awake names the landmark as the next scene, and the sequence begun in Start
 * leaves through SceneTransition after the checkpoint wait and the closing delay.
 */
#include "chapters/advance/AdvanceManager.h"

#include "scenes/SceneFlow.h"

namespace tw {

void AdvanceManager::Awake() {
    SetNextScene(SceneFlow::kLandmark);
    LevelManager_Base::Awake();
}

void AdvanceManager::Start() {
    StartSequence("SceneChange", WaitForEnd());
}

Task AdvanceManager::WaitForEnd() {
    co_await WaitForCheckpoints(1);
    co_await WaitSeconds(kEndSeconds);
    SceneTransition();
}

TW_REGISTER_COMPONENT(AdvanceManager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
}

}  // namespace tw
