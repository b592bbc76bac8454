#include "chapters/babyroom/Babyroom02Manager.h"

#include "scenes/SceneFlow.h"

namespace tw {

void Babyroom02Manager::Awake() {
    SetNextScene(SceneFlow::kBattlefield02);
    LevelManager_Base::Awake();
}

TW_REGISTER_COMPONENT(Babyroom02Manager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
}

}  // namespace tw
