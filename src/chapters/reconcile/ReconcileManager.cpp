/*
 * Fixes the park as the following scene before the base class wakes, and delays the transition by
 * one second in a coroutine when SceneChange is called.
 */
#include "chapters/reconcile/ReconcileManager.h"

#include "scenes/SceneFlow.h"

namespace tw {

void ReconcileManager::Awake() {
    SetNextScene(SceneFlow::kPark);
    LevelManager_Base::Awake();
}

void ReconcileManager::SceneChange() {
    StartSequence("ChangeScene", ChangeScene());
}

Task ReconcileManager::ChangeScene() {
    co_await WaitSeconds(1.0f);
    SceneTransition();
}

TW_REGISTER_COMPONENT(ReconcileManager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
}

}  // namespace tw
