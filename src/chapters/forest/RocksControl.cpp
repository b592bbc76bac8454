/*
 * Spends the grenade on the rocks and swaps the intact ones for the broken ones. UseGrenadeItem()
 * checks the selected item and starts Explosion(), which shares BreakRocks() with the restore, so
 * played and restored scenes end up with the same rocks showing.
 */
#include "chapters/forest/RocksControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "ui/SmartReply.h"

namespace tw {

namespace {
// Indexes into the dispatcher's object list; the scene's list must keep this order.
constexpr int kIntact[] = {0, 1, 2, 6, 7, 8};
constexpr int kBroken[] = {3, 4, 5};
constexpr int kDust = 0;
constexpr int kDebris = 1;
}  // namespace

void RocksControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    tapAreaS = GetComponent<Collider2D>();
    replyS = GetComponent<SmartReply>();
}

void RocksControl::UseGrenadeItem() {
    // pickedup covers the seconds while the explosion runs, since hasExploded is set only at its
    // end.
    if (hasExploded || pickedup) {
        return;
    }
    if (GameManager::instance->selectedItemName != kHandGrenade) {
        if (replyS != nullptr) {
            replyS->Reply();
        }
        return;
    }
    smartS->MasterUseItem(0);
    tapAreaS->SetTapArea(false);
    pickedup = true;
    StartSequence("Explosion", Explosion());
}

void RocksControl::BreakRocks() {
    for (int id : kIntact) {
        smartS->MasterDeactivateObject(id);
    }
    for (int id : kBroken) {
        smartS->MasterActivateObject(id);
    }
}

Task RocksControl::Explosion() {
    smartS->MasterCameraShakeFlashBoth();
    smartS->MasterPlayAudioClip(0);
    smartS->MasterInitiateParticles(kDust);
    smartS->MasterInitiateParticles(kDebris);
    BreakRocks();
    co_await WaitSeconds(0.1f);
    smartS->MasterInitiateParticles(kDust);
    co_await WaitSeconds(0.5f);
    smartS->MasterInitiateParticles(kDust);
    co_await WaitSeconds(0.1f);
    smartS->MasterStopParticles(kDust);
    // The bar is freed 0.1 + 0.5 + 0.1 = 0.7 s after the blast, as the dust stops. Debris goes on
    // until 2.7 s and the sequence ends at 5.2 s.
    metalBar->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
    co_await WaitSeconds(2.0f);
    smartS->MasterStopParticles(kDebris);
    co_await WaitSeconds(2.5f);
    hasExploded = true;
    SetEnabled(false);
}

// Skips the effects and leaves the metal bar alone; the bar has a restore of its own for the
// blast.
void RocksControl::RockHasExploded() {
    tapAreaS->SetTapArea(false);
    BreakRocks();
    pickedup = true;
    hasExploded = true;
    SetEnabled(false);
}

TW_REGISTER_COMPONENT(RocksControl) {
    t.Field("metalBar", &RocksControl::metalBar);
    t.Op("UseGrenadeItem", &RocksControl::UseGrenadeItem);
    t.Restore("RockHasExploded", &RocksControl::RockHasExploded);
}

}  // namespace tw
