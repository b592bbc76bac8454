// The enemy boy who runs ahead of the brigade, homeward, at the start of the first battlefield.
// Five seconds after he sets off the camera hands over to the tank (event 0, BFDEnemyGone). He is
// gone for good when he reaches a boundary or the mine goes off; either ends the hand-over, so the
// checkpoint is recorded only if he is still running after five seconds.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class Cam_FollowTank;
class SmartSave;
class SmartUtilities;

class EnemySoldierControl : public Component {
public:
    static constexpr float kRunSpeed = -2.0f;
    static constexpr float kHandOverSeconds = 5.0f;
    static constexpr const char* kBoundaryTag = "BulletBoundary";

    // Found when created: on his object, and the tank-following camera on the main camera.
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    Animator* anim = nullptr;
    Cam_FollowTank* camTankS = nullptr;

    // From the start of the march.
    void StartEnemySoldier();
    // The live mine reaction: he is gone.
    void MineHasExploded();
    // Restore after BFDEnemyGone. Once the mine has gone off the camera follows the player, so the
    // tank camera stays off then.
    void EnemySoldierIsGone();

    void Awake() override;
    void OnTriggerEnter2D(GameObject* other) override;

private:
    Task EnableTankCam();
};

}  // namespace tw
