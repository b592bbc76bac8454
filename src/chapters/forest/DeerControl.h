// The first deer, standing over the matchbox. When it starts running ("deerRun") it moves left at
// 4 units a second and is switched off 8 s of game time later.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartUtilities;

class DeerControl : public Component {
public:
    static constexpr float kRunSpeed = 4.0f;
    static constexpr float kGoneSeconds = 8.0f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;

    // Configured action: the deer bolts.
    void StartRunning();
    // Restore after the matchbox was taken: the deer is gone.
    void MatchIsPickedup();

    void Awake() override;

private:
    Task RunAway();
};

}  // namespace tw
