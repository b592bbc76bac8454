#include "chapters/landmark/KnifePickupControl.h"

#include "actions/Initiator_ItemPickup.h"
#include "actions/SmartUtilities.h"

namespace tw {

void KnifePickupControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void KnifePickupControl::PickupKnife() {
    if (landMarkKnifePickedup) {
        return;
    }
    smartS->MasterPickupItem();
    // The pickup takes nothing when the inventory is full; the knife must not vanish then.
    if (!smartS->itemPickupS->clicked) {
        return;
    }
    smartS->MasterFadeOutLerp(0, kFadeSeconds);
    smartS->MasterEventCallBack(1);
    landMarkKnifePickedup = true;
}

TW_REGISTER_COMPONENT(KnifePickupControl) {
    t.Field("landMarkKnifePickedup", &KnifePickupControl::landMarkKnifePickedup);
    t.Op("PickupKnife", &KnifePickupControl::PickupKnife);
}

}  // namespace tw
