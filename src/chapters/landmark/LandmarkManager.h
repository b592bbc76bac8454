// The manager of the landmark (scene 8): opens the first battlefield next. Once the first entry of
// checkpointsToClear is recorded (the knife picked up) it waits 2 s, plays the closing dialogue 4
// and ends the chapter 1.5 s after it has closed. It needs no restore: on a scene start with that
// checkpoint already saved the chapter simply ends again.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class SmartUtilities;

class LandmarkManager : public LevelManager_Base {
public:
    static constexpr int kClosingDialogue = 4;
    // Game time from the closing checkpoint to dialogue 4, and from its close to the transition.
    static constexpr float kDialogueDelaySeconds = 2.0f;
    static constexpr float kTransitionDelaySeconds = 1.5f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;

    void Awake() override;
    void Start() override;

private:
    Task SceneChangeSequence();
};

}  // namespace tw
