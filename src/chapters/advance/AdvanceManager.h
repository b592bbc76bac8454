// The manager of the advance.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class AdvanceManager : public LevelManager_Base {
public:
    void Awake() override;
    void Start() override;

private:
    Task WaitForEnd();
};

}  // namespace tw
