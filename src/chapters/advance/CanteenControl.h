// The canteen on its post. Not takeable at first (its tap area is off from creation); when the
// rain has filled it, it is ready (tap area on, object 0, its full look, on); a tap then picks up
// the water, once.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Collider2D;
class SmartUtilities;

class CanteenControl : public Component {
public:
    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    Collider2D* tapAreaS = nullptr;

    // Configured action: the rain has filled the canteen.
    void CanteenIsReady();
    // Tap on the canteen.
    void PickupCanteenWithWater();

    void Awake() override;
};

}  // namespace tw
