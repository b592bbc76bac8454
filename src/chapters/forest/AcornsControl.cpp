/*
 * Links a trigger and a tap through two one-way flags: the player's first entry sets off the
 * fly-away, and only then does a tap pick the item up, once.
 */
#include "chapters/forest/AcornsControl.h"

#include "actions/SmartUtilities.h"
#include "chapters/forest/AcornsControlHelper.h"
#include "ui/SmartReply.h"

namespace tw {

void AcornsControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    helperS = GetComponent<AcornsControlHelper>();
    replyS = GetComponent<SmartReply>();
}

void AcornsControl::OnTriggerEnter2D(GameObject* other) {
    // Only the first entry: a second fly-away would switch the picked-up acorns back on.
    if (timeToFlyAway || other->tag() != kPlayerTag) {
        return;
    }
    helperS->TimeToFlyAway();
    timeToFlyAway = true;
    smartS->MasterEventCallBack(0);
}

void AcornsControl::PickupTheItem() {
    if (pickedup) {
        return;
    }
    // A tap that comes too early leaves pickedup false, so the item can still be taken after the
    // fly-away.
    if (!timeToFlyAway) {
        if (replyS != nullptr) {
            replyS->Reply();
        }
        return;
    }
    smartS->MasterPickupItem();
    pickedup = true;
}

TW_REGISTER_COMPONENT(AcornsControl) {
    t.Op("PickupTheItem", &AcornsControl::PickupTheItem);
}

}  // namespace tw
