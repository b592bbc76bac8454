/*
 * Two flags, cutLoose and pickedup, take the sandbags from hanging to fallen to collected, and
 * PickupSandbags picks the answer to a tap from them. Falling means making each bag's rigid body
 * dynamic; becoming tappable means enabling each collider. The restore does both and sets cutLoose
 * itself, without using the knife.
 */
#include "chapters/battlefield/SandBagControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "ui/SmartReply.h"

namespace tw {

void SandBagControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    replyS = GetComponent<SmartReply>();
}

void SandBagControl::PickupSandbags() {
    // Once both flags are set no branch matches, so a further tap does nothing and gets no reply.
    if (cutLoose && !pickedup) {
        smartS->MasterPickupItem();
        pickedup = true;
    } else if (!cutLoose && GameManager::instance->selectedItemName == kKnife) {
        smartS->MasterUseItem(0);
        Fall();
        cutLoose = true;
    } else if (!cutLoose && replyS != nullptr) {
        replyS->Reply();
    }
}

void SandBagControl::MineHasExploded() {
    CollidersOn();
}

void SandBagControl::SandBagsAreLoose() {
    // The colliders are enabled here too, so this restore does not depend on MineHasExploded
    // having run first.
    CollidersOn();
    Fall();
    cutLoose = true;
}

void SandBagControl::CollidersOn() {
    for (GameObject* bag : sandbags) {
        if (auto* collider = bag->GetComponent<Collider2D>()) {
            collider->SetEnabled(true);
        }
    }
}

void SandBagControl::Fall() {
    for (GameObject* bag : sandbags) {
        if (auto* body = bag->GetComponent<Rigidbody2D>()) {
            body->SetBodyType(RigidbodyType2D::Dynamic);
        }
    }
}

TW_REGISTER_COMPONENT(SandBagControl) {
    t.Field("sandbags", &SandBagControl::sandbags);
    t.Op("PickupSandbags", &SandBagControl::PickupSandbags);
    t.Op("MineHasExploded", &SandBagControl::MineHasExploded);
    t.Restore("SandBagsAreLoose", &SandBagControl::SandBagsAreLoose);
}

}  // namespace tw
