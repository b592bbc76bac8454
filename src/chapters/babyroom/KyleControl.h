// Kyle in the baby room: turns to the wall once the gel is on, and at the end steps into the
// portal while the clock's two hands spin backwards and the tunnel's three glows fade in.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class SmartUtilities;

class KyleControl : public Component {
public:
    static constexpr const char* kFaceWallState = "Kyle_FaceWall_Babyroom";
    // Game time of the steps of the portal entry.
    static constexpr float kParticlesSeconds = 1.0f;
    static constexpr float kEnterSeconds = 3.0f;
    static constexpr float kGlowFadeSeconds = 1.0f;
    static constexpr float kSpinSeconds = 2.0f;

    // Found on his own object when created.
    SmartUtilities* smartS = nullptr;
    Animator* anim = nullptr;
    // Set in the scene: the clock's hands, and how fast they turn (degrees per second).
    GameObject* longArm = nullptr;
    GameObject* shortArm = nullptr;
    float spinSpeedLong = 0.0f;
    float spinSpeedShort = 0.0f;
    bool spin = false;

    void FaceWall();
    // Restore after BBRGelApplied: already facing the wall.
    void GelHasBeenApplied();
    // The last step of the chapter; ends with event 0.
    void EnterPortal();

    void Awake() override;
    void FixedUpdate() override;

private:
    Task SceneChange();
};

}  // namespace tw
