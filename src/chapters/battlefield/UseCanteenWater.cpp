/*
 * Lets the player put out a fire with one particular item. The tap and the restore both end in
 * PutOut, so they leave the same state.
 */
#include "chapters/battlefield/UseCanteenWater.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "engine/physics/Collider2D.h"
#include "ui/SmartReply.h"

namespace tw {

void UseCanteenWater::Awake() {
    smartS = GetComponent<SmartUtilities>();
    replyS = GetComponent<SmartReply>();
    tapAreaS = GetComponent<Collider2D>();
}

void UseCanteenWater::ExtinguishTankFire() {
    const GameManager& gm = *GameManager::instance;
    // Before the wreck burns a tap gets no answer at all, not even the reply.
    if (alreadyClicked || !gm.HasCheckPoint(CheckPoints::BFDSecondTankDestroyed)) {
        return;
    }
    if (gm.selectedItemName != kWater) {
        if (replyS != nullptr) {
            replyS->Reply();
        }
        return;
    }
    // Only the tap uses up the item; the restore goes straight to PutOut, so the water is not
    // spent twice.
    smartS->MasterUseItem(0);
    PutOut();
}

void UseCanteenWater::TankFireExtinguishedHelper() {
    PutOut();
}

void UseCanteenWater::PutOut() {
    smartS->MasterStopParticles(0);
    if (tapAreaS != nullptr) {
        tapAreaS->SetTapArea(false);
    }
    alreadyClicked = true;
    SetEnabled(false);
}

TW_REGISTER_COMPONENT(UseCanteenWater) {
    t.Op("ExtinguishTankFire", &UseCanteenWater::ExtinguishTankFire);
    t.Restore("TankFireExtinguishedHelper", &UseCanteenWater::TankFireExtinguishedHelper);
}

}  // namespace tw
