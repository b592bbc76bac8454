// An area at the edge of the battle where bullets end their flight: a semi-automatic or tank bullet
// entering it is switched off, which returns it to its pool. Other bodies pass.
#pragma once

#include "engine/Engine.h"

namespace tw {

class BulletBoundary : public Component {
public:
    static constexpr const char* kSemiAutoBulletTag = "SemiAutoBullet";
    static constexpr const char* kTankTurretBulletTag = "TankTurretBullet";

    void OnTriggerEnter2D(GameObject* other) override;
};

}  // namespace tw
