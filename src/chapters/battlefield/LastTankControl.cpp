/*
 * Plays the tank's end as a timed sequence started by the shell's contact, or goes straight to the
 * wreck's fires on a restore, with no waits. Both ways finish by disabling the component.
 */
#include "chapters/battlefield/LastTankControl.h"

#include "actions/SmartUtilities.h"

namespace tw {

namespace {
constexpr int kTank = 0;
constexpr int kWreck = 1;
constexpr int kEngineSmoke = 2;
constexpr int kFlash = 0;
constexpr int kLastBlow = 2;
constexpr int kFirstWreckFire = 3;
constexpr int kLastWreckFire = 5;
}  // namespace

void LastTankControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void LastTankControl::OnTriggerEnter2D(GameObject* other) {
    if (other->tag() != kMortarTag) {
        return;
    }
    other->SetActive(false);
    StartSequence("MortarHit", MortarHit());
}

Task LastTankControl::MortarHit() {
    smartS->MasterDeactivateObject(kEngineSmoke);
    smartS->MasterEventCallBack(1);
    smartS->MasterCameraShakeFlashBoth();
    smartS->MasterInitiateParticles(kFlash);
    co_await WaitSeconds(0.3f);
    // Starts effects 1 to 5; the flash, effect 0, has been playing since the blow.
    for (int effect = kFlash + 1; effect <= kLastWreckFire; ++effect) {
        smartS->MasterInitiateParticles(effect);
    }
    co_await WaitSeconds(0.2f);
    // The swap comes 0.5 s after the hit (0.3 + 0.2), while the blow's effects still cover it. The
    // loop below then stops effects 0 to 2 and leaves 3 to 5 burning.
    smartS->MasterDeactivateObject(kTank);
    smartS->MasterActivateObject(kWreck);
    for (int effect = kFlash; effect <= kLastBlow; ++effect) {
        smartS->MasterStopParticles(effect);
    }
    co_await WaitSeconds(0.5f);
    smartS->MasterEventCallBack(0);
    co_await WaitSeconds(1.0f);
    SetEnabled(false);
}

void LastTankControl::Helper_ItsAllOver() {
    smartS->MasterDeactivateObject(kEngineSmoke);
    for (int effect = kFirstWreckFire; effect <= kLastWreckFire; ++effect) {
        smartS->MasterInitiateParticles(effect);
    }
    SetEnabled(false);
}

TW_REGISTER_COMPONENT(LastTankControl) {
    t.Restore("Helper_ItsAllOver", &LastTankControl::Helper_ItsAllOver);
}

}  // namespace tw
