// The manager of the reconciliation.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class ReconcileManager : public LevelManager_Base {
public:
    void Awake() override;
    // Ends the chapter 1 s of game time later.
    void SceneChange() override;

private:
    Task ChangeScene();
};

}  // namespace tw
