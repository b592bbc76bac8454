// The manager of the forest.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class ForestManager : public LevelManager_Base {
public:
    void Awake() override;
};

}  // namespace tw
