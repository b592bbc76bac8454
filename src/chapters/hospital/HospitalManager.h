// The hospital's manager: opens the first baby-room visit next, and ends the chapter once both
// items of the room are in hand (entries 0 and 1 of checkpointsToClear): it records SceneChange,
// and 2 s later plays the closing dialogue (2); 1 s after it has closed, the transition. Its
// sequence "SceneChange" starts on every scene start, so a continued chapter whose two items were
// already taken ends at once, closing dialogue included.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class SmartSave;
class SmartUtilities;

class HospitalManager : public LevelManager_Base {
public:
    // Found when created: the dispatcher and SmartSave beside it.
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;

    void Awake() override;
    void Start() override;

private:
    Task CloseChapter();
};

}  // namespace tw
