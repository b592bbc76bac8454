#include "chapters/forest/ForestManager.h"

#include "scenes/SceneFlow.h"

namespace tw {

void ForestManager::Awake() {
    SetNextScene(SceneFlow::kAdvance);
    LevelManager_Base::Awake();
}

TW_REGISTER_COMPONENT(ForestManager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
}

}  // namespace tw
