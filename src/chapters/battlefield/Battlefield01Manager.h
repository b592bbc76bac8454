// The manager of the first battlefield: opens the second baby-room visit once the three checkpoints
// the scene names first in checkpointsToClear are all recorded, a second after the last.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class Battlefield01Manager : public LevelManager_Base {
public:
    void Awake() override;
    void Start() override;

private:
    Task ChangeScene();
};

}  // namespace tw
