// The manager of the landmark.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class LandmarkManager : public LevelManager_Base {
public:
    void Awake() override;
    void Start() override;

private:
    Task WaitForEnd();
};

}  // namespace tw
