/*
 * Answers one tap only: the selected item's name must match exactly, and `clicked` is set before
 * the item is used, so a repeated call returns early.
 */
#include "chapters/park/MemoryControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"

namespace tw {

void MemoryControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void MemoryControl::ClickOnMemory() {
    if (clicked || GameManager::instance->selectedItemName != "Sgt's Memories") {
        return;
    }
    clicked = true;
    smartS->MasterUseItem(0);
    smartS->MasterEventCallBack(0);
}

TW_REGISTER_COMPONENT(MemoryControl) {
    t.Field("clicked", &MemoryControl::clicked);
    t.Op("ClickOnMemory", &MemoryControl::ClickOnMemory);
}

}  // namespace tw
