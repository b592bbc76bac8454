// The manager of the advance: once entry 0 of checkpointsToClear is recorded (the canteen taken),
// the chapter ends 3 s of game time later and the landmark opens.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class AdvanceManager : public LevelManager_Base {
public:
    static constexpr float kEndSeconds = 3.0f;

    void Awake() override;
    void Start() override;

private:
    Task WaitForEnd();
};

}  // namespace tw
