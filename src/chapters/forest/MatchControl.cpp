#include "chapters/forest/MatchControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "ui/SmartReply.h"

namespace tw {

void MatchControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    replyS = GetComponent<SmartReply>();
}

void MatchControl::PickupMatchbox() {
    if (pickedup) {
        return;
    }
    if (GameManager::instance->selectedItemName != kAcorns) {
        if (replyS != nullptr) {
            replyS->Reply();
        }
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
