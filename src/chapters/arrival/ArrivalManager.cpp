/*
 * Names the forest as the scene that follows the arrival, before the base manager's own Awake
 * runs.
 */
#include "chapters/arrival/ArrivalManager.h"

#include "scenes/SceneFlow.h"

namespace tw {

void ArrivalManager::Awake() {
    SetNextScene(SceneFlow::kForest);
    LevelManager_Base::Awake();
}

TW_REGISTER_COMPONENT(ArrivalManager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
}

}  // namespace tw
