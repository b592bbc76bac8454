/*
 * Gives the grenade to the player on a tap, and sets it free in the world when a chapter is
 * continued after the drop. The restore can run ahead of Awake(), so it gathers the colliders
 * itself and uses nothing that Awake() finds.
 */
#include "chapters/forest/HandGrenadeControl.h"

#include "actions/SmartUtilities.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace tw {

void HandGrenadeControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    CollectColliders();
}

void HandGrenadeControl::CollectColliders() {
    grenadeColliders = gameObject()->GetComponentsInChildren<Collider2D>(true);
}

void HandGrenadeControl::PickupHandGrenade() {
    if (pickedup) {
        return;
    }
    smartS->MasterPickupItem();
    smartS->MasterInitiateDialogue(1);
    pickedup = true;
}

void HandGrenadeControl::GrenadeIsDropped() {
    // Run at load, possibly before this object has ever been active (its deer is off).
    CollectColliders();
    for (Collider2D* collider : grenadeColliders) {
        collider->SetEnabled(true);
    }
    // Placed in world coordinates while possibly still a child; letting go then keeps that place,
    // and the fall starts from there.
    gameObject()->SetPosition(kRestoredPosition);
    gameObject()->SetParentKeepWorld(nullptr);
    GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
}

TW_REGISTER_COMPONENT(HandGrenadeControl) {
    t.Op("PickupHandGrenade", &HandGrenadeControl::PickupHandGrenade);
    t.Restore("GrenadeIsDropped", &HandGrenadeControl::GrenadeIsDropped);
}

}  // namespace tw
