/*
 * Runs a two-step item puzzle: each tap compares the selected item with the two progress flags and
 * either advances, shows a hint or gives a refusal. The restore methods bring the crib back to a
 * recorded stage without consuming an item. A finished crib has its tap area off and the component
 * disabled, whichever path led there.
 */
#include "chapters/babyroom/CribControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "engine/physics/Collider2D.h"
#include "ui/SmartReply.h"

namespace tw {

void CribControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    tapAreaS = GetComponent<Collider2D>();
}

void CribControl::FixBirdToy() {
    const std::string& selected = GameManager::instance->selectedItemName;
    // The order of the tests matters. With the bird toy selected before the gel, the first test
    // fails on the item, the second on the flag, and the third shows dialogue 3.
    if (!gelIsUsed && selected == kGel) {
        smartS->MasterUseItem(0);
        smartS->MasterActivateObject(0);
        gelIsUsed = true;
    } else if (gelIsUsed && !birdIsUsed && selected == kBirdToy) {
        smartS->MasterUseItem(1);
        smartS->MasterActivateObject(1);
        tapAreaS->SetTapArea(false);
        birdIsUsed = true;
        smartS->MasterEventCallBack(0);
        SetEnabled(false);
    } else if (!gelIsUsed && (selected == kBirdToy || selected.empty())) {
        smartS->MasterInitiateDialogue(3);
    } else if (auto* reply = GetComponent<SmartReply>()) {
        // Any other item, or a bare tap once the gel is on: the crib says it will not do.
        reply->Reply();
    }
}

void CribControl::GelIsApplied() {
    smartS->MasterActivateObject(0);
    gelIsUsed = true;
}

void CribControl::BirdIsFixedHelper() {
    // Repeats the visible results and event 0 of the live path, but uses no item.
    smartS->MasterActivateObject(0);
    smartS->MasterActivateObject(1);
    smartS->MasterEventCallBack(0);
    Finish();
}

void CribControl::YearIsChangedHelper() {
    Finish();
}

void CribControl::Finish() {
    tapAreaS->SetTapArea(false);
    SetEnabled(false);
}

TW_REGISTER_COMPONENT(CribControl) {
    t.Op("FixBirdToy", &CribControl::FixBirdToy);
    t.Restore("GelIsApplied", &CribControl::GelIsApplied);
    t.Restore("BirdIsFixedHelper", &CribControl::BirdIsFixedHelper);
    t.Restore("YearIsChangedHelper", &CribControl::YearIsChangedHelper);
}

}  // namespace tw
