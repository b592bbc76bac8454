// The fire on the second tank's wreck: once the wreck is burning (BFDSecondTankDestroyed), the water
// from the canteen puts it out, once. The object carries item-use entry 0, the water, which records
// BFDTankFireExtinguished, and particle effect 0, the flames. A tap with anything but the water gets
// the object's SmartReply; once the fire is out it takes no more taps.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Collider2D;
class SmartReply;
class SmartUtilities;

class UseCanteenWater : public Component {
public:
    static constexpr const char* kWater = "Water";

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    SmartReply* replyS = nullptr;
    Collider2D* tapAreaS = nullptr;
    bool alreadyClicked = false;

    // The fire's tap.
    void ExtinguishTankFire();
    // Restore after BFDTankFireExtinguished: no flames, and the fire takes no more water.
    void TankFireExtinguishedHelper();

    void Awake() override;

private:
    void PutOut();
};

}  // namespace tw
