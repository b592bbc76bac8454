// The manager of the baby room, second visit.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class Babyroom02Manager : public LevelManager_Base {
public:
    void Awake() override;
};

}  // namespace tw
