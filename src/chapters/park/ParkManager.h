// The manager of the park.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class ParkManager : public LevelManager_Base {
public:
    void Awake() override;
};

}  // namespace tw
