// The title screen's manager (scene 1): the start button continues the stored chapter, so the scene
// to open is read from the game state each time the title screen starts. It writes no next scene
// of its own when created.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class StartScreenManager : public LevelManager_Base {
public:
    void Start() override;
};

}  // namespace tw
