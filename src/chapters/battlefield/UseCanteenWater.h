// The fire on the second tank's wreck: once the wreck is burning (BFDSecondTankDestroyed), the water
// from the canteen puts it out, once. The object carries item-use entry 0, the water, which records
// BFDTankFireExtinguished, and particle effect 0, the flames.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartUtilities;

class UseCanteenWater : public Component {
public:
    static constexpr const char* kWater = "Water";

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    bool alreadyClicked = false;

    // The fire's tap.
    void ExtinguishTankFire();
    // Restore after BFDTankFireExtinguished: no flames, and the fire takes no more water.
    void TankFireExtinguishedHelper();

    void Awake() override;
};

}  // namespace tw
