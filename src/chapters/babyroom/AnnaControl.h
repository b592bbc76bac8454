// Anna in the baby room, first visit: once the opening dialogue is recorded, a tap sends her for a
// nap; she talks (dialogue 1), speeds up and walks out to the left, firing her events 0 and 1 on
// the way. Her object drifts left by moveSpeed every physics step, so she stands still only while
// the speed is 0.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class SmartSave;
class SmartUtilities;
class SystemSoundControl;

class AnnaControl : public Component {
public:
    // Her walk speeds up in these steps, one every kSpeedStepSeconds, until it reaches kWalkSpeed.
    static constexpr float kSpeedStep = 0.2f;
    static constexpr float kSpeedStepSeconds = 0.1f;
    static constexpr float kWalkSpeed = 1.6f;
    // Game time from reaching her speed to event 0, and from event 0 to event 1 and her leaving.
    static constexpr float kEventZeroSeconds = 3.0f;
    static constexpr float kGoneSeconds = 6.0f;

    // Found on her own object when created; the interface sounds on the object tagged "AudioPlayer".
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    Animator* anim = nullptr;
    SystemSoundControl* systemSoundS = nullptr;
    // World units per second to the left; set in the scene.
    float moveSpeed = 0.0f;
    bool clicked = false;

    // Tap on Anna: starts her exit, once, after the opening dialogue is recorded.
    void MoveAna();
    // Restore after BBRAnnaIsGone.
    void AnnaIsGone();

    void Awake() override;
    void FixedUpdate() override;

private:
    Task AnaMove();
};

}  // namespace tw
