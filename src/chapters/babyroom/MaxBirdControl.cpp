#include "chapters/babyroom/MaxBirdControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"

namespace tw {

void MaxBirdControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void MaxBirdControl::PickupBirdToyInMaxMouth() {
    if (GameManager::instance->selectedItemName != kTradeItem || pickedup) {
        return;
    }
    smartS->MasterPickupItem();
    smartS->MasterUseItem(0);
    smartS->MasterActivateObject(0);
    pickedup = true;
}

void MaxBirdControl::BirdPickedup() {
    smartS->MasterActivateObject(0);
    gameObject()->SetActive(false);
}

TW_REGISTER_COMPONENT(MaxBirdControl) {
    t.Op("PickupBirdToyInMaxMouth", &MaxBirdControl::PickupBirdToyInMaxMouth);
    t.Restore("BirdPickedup", &MaxBirdControl::BirdPickedup);
}

}  // namespace tw
