// The time warp that carries Kyle home: the player's move buttons go, a cloud background and the
// cloud and portal effects come up, the camera glides to its marker 0 and, 5 s of game time later,
// the clock's two hands start to spin while the warp animation plays (boolean "timeWarpActive");
// 4 s after that action list 0 of the dispatcher on this object continues the story.
// Started by a configured action; started twice, it runs twice. Once spinning, the hands spin until
// the scene ends.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class SmartUtilities;

class TimeWarpControl : public Component {
public:
    // Game time from the start to the spin, and from the spin to the continuation.
    static constexpr float kCloudsSeconds = 5.0f;
    static constexpr float kSpinSeconds = 4.0f;

    // Set in the scene. Spin speeds in degrees per second of game time, clockwise as the player
    // sees the clock.
    GameObject* longArm = nullptr;
    GameObject* shortArm = nullptr;
    float spinSpeedLong = 0.0f;
    float spinSpeedShort = 0.0f;
    bool spinClock = false;
    GameObject* cloudBg = nullptr;
    GameObject* cloudParticle1 = nullptr;
    GameObject* cloudParticle2 = nullptr;
    GameObject* portalParticle = nullptr;
    // The interface group with the move buttons.
    GameObject* playerController = nullptr;

    // Found when created, on this object.
    SmartUtilities* smartS = nullptr;
    Animator* anim = nullptr;

    void StartTimeWarp();

    void Awake() override;
    // Turns the hands by their speed times the step while spinClock is set.
    void FixedUpdate() override;

private:
    Task TimeWarp();
};

}  // namespace tw
