/*
 * Names the reconcile scene as the next one before the base class wakes.
 */
#include "chapters/battlefield/Battlefield02Manager.h"

#include "scenes/SceneFlow.h"

namespace tw {

void Battlefield02Manager::Awake() {
    SetNextScene(SceneFlow::kReconcile);
    LevelManager_Base::Awake();
}

TW_REGISTER_COMPONENT(Battlefield02Manager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
}

}  // namespace tw
