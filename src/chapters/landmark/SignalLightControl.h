// The enemy soldier's signal lamp: its controller blinks the lamp while "activateSignal" is true.
// Switched on and off from the soldier's events.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class SmartUtilities;

class SignalLightControl : public Component {
public:
    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    Animator* anim = nullptr;

    void ActivateSignal();
    void DeactivateSignal();

    void Awake() override;
};

}  // namespace tw
