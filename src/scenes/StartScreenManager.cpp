/*
 * Takes the scene to open from the stored system info on each start of the title.
 */
#include "scenes/StartScreenManager.h"

#include "core/GameManager.h"

namespace tw {

void StartScreenManager::Start() {
    GameManager& gm = *GameManager::instance;
    gm.sceneToOpen = gm.systemInfo.at(GameManager::kSceneIndexKey);
}

TW_REGISTER_COMPONENT(StartScreenManager) {
    t.Base<LevelManager_Base>();
}

}  // namespace tw
