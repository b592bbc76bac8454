/*
 * Lets the bar fall, be picked up once, and open the way on. Both the tap and the pickup's restore
 * fire event 0, so a continued chapter gets the same result without the tap.
 */
#include "chapters/forest/MetalBarControl.h"

#include "actions/SmartUtilities.h"
#include "engine/physics/Rigidbody2D.h"

namespace tw {

void MetalBarControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void MetalBarControl::PickupMetalBar() {
    if (pickedup) {
        return;
    }
    smartS->MasterPickupItem();
    smartS->MasterEventCallBack(0);
    pickedup = true;
}

void MetalBarControl::RockHasExploded() {
    GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
}

void MetalBarControl::MetalBarIsPickedup() {
    // Fired while the object is still on; smartS must already have been found by Awake().
    smartS->MasterEventCallBack(0);
    gameObject()->SetActive(false);
}

TW_REGISTER_COMPONENT(MetalBarControl) {
    t.Op("PickupMetalBar", &MetalBarControl::PickupMetalBar);
    t.Restore("RockHasExploded", &MetalBarControl::RockHasExploded);
    t.Restore("MetalBarIsPickedup", &MetalBarControl::MetalBarIsPickedup);
}

}  // namespace tw
