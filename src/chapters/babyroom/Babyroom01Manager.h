// The manager of the baby room, first visit.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class Babyroom01Manager : public LevelManager_Base {
public:
    void Awake() override;
    // Ends the chapter 1 s of game time later.
    void SceneChange() override;

private:
    Task ChangeScene();
};

}  // namespace tw
