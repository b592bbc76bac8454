// Kyle in the baby room: turns to the wall once the gel is on, and at the end walks into the
// portal while the clock's two hands spin backwards and the tunnel's three glows fade in. Event 1
// of his dispatcher fires as he steps in (it calls WalkIntoPortal), event 2 as the hands begin to
// spin, event 0 at the very end.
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
    // Set in the scene: the portal he walks into.
    GameObject* portalDoor = nullptr;

    void FaceWall();
    // Restore after BBRGelApplied: already facing the wall.
    void GelHasBeenApplied();
    // The last step of the chapter; ends with event 0.
    void EnterPortal();
    // Walks him, wherever he stands, up to the portal's middle (his walking limit becomes it).
    void WalkIntoPortal();

    void Awake() override;
    void FixedUpdate() override;

private:
    Task SceneChange();
};

}  // namespace tw
