/*
 * Names the hospital as the next scene and leaves everything else to the base manager.
 */
#include "chapters/opening/OpeningManager.h"

#include "scenes/SceneFlow.h"

namespace tw {

void OpeningManager::Awake() {
    SetNextScene(SceneFlow::kHospital);
    LevelManager_Base::Awake();
}

TW_REGISTER_COMPONENT(OpeningManager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
}

}  // namespace tw
