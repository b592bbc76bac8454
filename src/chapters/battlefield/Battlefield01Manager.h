// The manager of the first battlefield.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class Battlefield01Manager : public LevelManager_Base {
public:
    void Awake() override;
    void Start() override;

private:
    Task WaitForEnd();
};

}  // namespace tw
