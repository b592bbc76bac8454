#include "chapters/battlefield/UseCanteenWater.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"

namespace tw {

void UseCanteenWater::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void UseCanteenWater::ExtinguishTankFire() {
    const GameManager& gm = *GameManager::instance;
    if (alreadyClicked || !gm.HasCheckPoint(CheckPoints::BFDSecondTankDestroyed) ||
        gm.selectedItemName != kWater) {
        return;
    }
    smartS->MasterUseItem(0);
    smartS->MasterStopParticles(0);
    alreadyClicked = true;
    SetEnabled(false);
}

void UseCanteenWater::TankFireExtinguishedHelper() {
    smartS->MasterStopParticles(0);
    alreadyClicked = true;
    SetEnabled(false);
}

TW_REGISTER_COMPONENT(UseCanteenWater) {
    t.Op("ExtinguishTankFire", &UseCanteenWater::ExtinguishTankFire);
    t.Restore("TankFireExtinguishedHelper", &UseCanteenWater::TankFireExtinguishedHelper);
}

}  // namespace tw
