// Delanna, the radio operator, on the first battlefield: she starts walking half a second into the
// march and takes a half-standing firing position at the mine.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartUtilities;

class TheDelanaControl : public Component {
public:
    static constexpr float kWalkDelaySeconds = 0.5f;

    // Found on her object when created; her animation controller is driven through it.
    SmartUtilities* smartS = nullptr;

    void TimeToMove();
    void MineHasExploded();
    // Restore after the mine.
    void MineHasExplodedHelper();

    void Awake() override;

private:
    Task StartWalking();
};

}  // namespace tw
