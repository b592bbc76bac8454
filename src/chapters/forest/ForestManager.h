// The manager of the forest. It opens the advance next and cues the second deer: once the first four
// entries of checkpointsToClear are recorded it switches its object 0 on (the deer) and fires its
// event 0 (the deer's run), unless entry 5 (the deer's return done) was recorded before the scene
// started. The chapter ends through SceneChange(), bound to the portal.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class SmartUtilities;

class ForestManager : public LevelManager_Base {
public:
    // The entries of checkpointsToClear that gate the deer, and the one that marks its return done.
    static constexpr size_t kDeerGateEntries = 4;
    static constexpr size_t kDeerReturnedEntry = 5;

    // The dispatcher on its own object, found when created.
    SmartUtilities* smartS = nullptr;

    void Awake() override;
    void Start() override;

private:
    Task Deer2Return();
};

}  // namespace tw
