// The manager of the second battlefield.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class Battlefield02Manager : public LevelManager_Base {
public:
    void Awake() override;
};

}  // namespace tw
