/*
 * Settles the trade in one tap: a matching selection picks up the toy, consumes the item and shows
 * the replacement, and the flag makes later taps do nothing.
 */
#include "chapters/babyroom/MaxBirdControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "ui/SmartReply.h"

namespace tw {

void MaxBirdControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void MaxBirdControl::PickupBirdToyInMaxMouth() {
    if (pickedup) {
        return;
    }
    // A bare tap fails this test too, since the name must match exactly.
    if (GameManager::instance->selectedItemName != kTradeItem) {
        // Without the chew he only holds on tighter.
        if (auto* reply = GetComponent<SmartReply>()) {
            reply->Reply();
        }
        return;
    }
    smartS->MasterPickupItem();
    smartS->MasterUseItem(0);
    smartS->MasterActivateObject(0);
    pickedup = true;
}

void MaxBirdControl::BirdPickedup() {
    // Shows the outcome of the trade without a second pickup or item use.
    smartS->MasterActivateObject(0);
    gameObject()->SetActive(false);
}

TW_REGISTER_COMPONENT(MaxBirdControl) {
    t.Op("PickupBirdToyInMaxMouth", &MaxBirdControl::PickupBirdToyInMaxMouth);
    t.Restore("BirdPickedup", &MaxBirdControl::BirdPickedup);
}

}  // namespace tw
