/*
 * Names the end scene as the next one before the base class's Awake runs.
 */
#include "chapters/park/ParkManager.h"

#include "scenes/SceneFlow.h"

namespace tw {

void ParkManager::Awake() {
    SetNextScene(SceneFlow::kEndScene);
    LevelManager_Base::Awake();
}

TW_REGISTER_COMPONENT(ParkManager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
}

}  // namespace tw
