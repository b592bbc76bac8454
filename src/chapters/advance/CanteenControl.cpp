/*
 * Guards a one-time pickup with the tap area: Awake closes it, CanteenIsReady opens it and the
 * pickup closes it again.
 */
#include "chapters/advance/CanteenControl.h"

#include "actions/SmartUtilities.h"
#include "engine/physics/Collider2D.h"

namespace tw {

void CanteenControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    tapAreaS = GetComponent<Collider2D>();
    tapAreaS->SetTapArea(false);
}

void CanteenControl::CanteenIsReady() {
    tapAreaS->SetTapArea(true);
    smartS->MasterActivateObject(0);
}

void CanteenControl::PickupCanteenWithWater() {
    // Closed before the pickup, so a second tap cannot collect the water twice.
    tapAreaS->SetTapArea(false);
    smartS->MasterPickupItem();
}

TW_REGISTER_COMPONENT(CanteenControl) {
    t.Op("CanteenIsReady", &CanteenControl::CanteenIsReady);
    t.Op("PickupCanteenWithWater", &CanteenControl::PickupCanteenWithWater);
}

}  // namespace tw
