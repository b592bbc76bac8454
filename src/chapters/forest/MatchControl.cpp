#include "chapters/forest/MatchControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"

namespace tw {

void MatchControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void MatchControl::PickupMatchbox() {
    if (pickedup || GameManager::instance->selectedItemName != kAcorns) {
        return;
    }
    // One step, one save: the acorns go and the matchbox comes in the same frame.
    smartS->MasterUseItem(0);
    smartS->MasterPickupItem();
    smartS->MasterEventCallBack(0);
    smartS->MasterInitiateDialogue(2);
    pickedup = true;
}

TW_REGISTER_COMPONENT(MatchControl) {
    t.Op("PickupMatchbox", &MatchControl::PickupMatchbox);
}

}  // namespace tw
