/*
 * Runs the deer through the scene and hands the grenade over to the world on the way. RunAndDrop()
 * does it as one timed sequence on the grenade colliders gathered in Start(), while the two
 * restores put a continued chapter into the state after the drop or after the pickup.
 */
#include "chapters/forest/Deer2Control.h"

#include "actions/SmartUtilities.h"
#include "core/SmartSave.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace tw {

void Deer2Control::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
}

void Deer2Control::Start() {
    grenadeColliders = handGrenade->GetComponentsInChildren<Collider2D>(true);
}

void Deer2Control::ReturnToScene() {
    StartSequence("ReturnToScene", RunAndDrop());
}

Task Deer2Control::RunAndDrop() {
    smartS->MasterMoveTranslate(kRunSpeed, 0.0f);
    smartS->MasterPlayAnimationBool("deerRun", true);
    co_await WaitSeconds(kDropSeconds);
    for (Collider2D* collider : grenadeColliders) {
        collider->SetEnabled(true);
    }
    handGrenade->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
    // Let go before the deer is switched off below, so the grenade does not go with it. By now the
    // deer has run 4 * 8 = 32 units.
    handGrenade->SetParentKeepWorld(nullptr);
    saveS->SaveCheckPoint(CheckPoints::FSTGrenadeDropped);
    co_await WaitSeconds(kGoneSeconds);
    gameObject()->SetActive(false);
}

void Deer2Control::GrenadeIsDropped() {
    // Only this component stops; the grenade's own restore puts the grenade in place.
    SetEnabled(false);
}

void Deer2Control::GrenadePickedup() {
    gameObject()->SetActive(false);
}

TW_REGISTER_COMPONENT(Deer2Control) {
    t.Records({CheckPoints::FSTGrenadeDropped});
    t.Field("handGrenade", &Deer2Control::handGrenade);
    t.Op("ReturnToScene", &Deer2Control::ReturnToScene);
    t.Restore("GrenadeIsDropped", &Deer2Control::GrenadeIsDropped);
    t.Restore("GrenadePickedup", &Deer2Control::GrenadePickedup);
}

}  // namespace tw
