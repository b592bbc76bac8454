// The manager of the arrival.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class ArrivalManager : public LevelManager_Base {
public:
    void Awake() override;
};

}  // namespace tw
