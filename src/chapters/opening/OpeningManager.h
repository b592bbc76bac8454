// The manager of the opening cut-scene.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class OpeningManager : public LevelManager_Base {
public:
    void Awake() override;
};

}  // namespace tw
