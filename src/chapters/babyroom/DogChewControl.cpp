/*
 * Gathers the object's colliders at wake-up; the first drop then hands the body to physics, opens
 * those colliders to contact and taps, and starts a timer for the shadow.
 */
#include "chapters/babyroom/DogChewControl.h"

#include "actions/SmartUtilities.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace tw {

void DogChewControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    rb = GetComponent<Rigidbody2D>();
    // Emptied first, so that running Awake() again could not list a collider twice.
    col.clear();
    for (const auto& c : gameObject()->components()) {
        if (auto* collider = dynamic_cast<Collider2D*>(c.get())) {
            col.push_back(collider);
        }
    }
}

void DogChewControl::ActivateDogChew() {
    if (dropped) {
        return;
    }
    dropped = true;
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    for (Collider2D* collider : col) {
        collider->SetEnabled(true);
        collider->SetTapArea(true);
    }
    StartSequence("ShowShadow", ShowShadow());
}

Task DogChewControl::ShowShadow() {
    // The shadow follows a clock, not the landing contact, so a change to the fall needs a new
    // kShadowSeconds.
    co_await WaitSeconds(kShadowSeconds);
    smartS->MasterActivateObject(0);
}

TW_REGISTER_COMPONENT(DogChewControl) {
    t.Op("ActivateDogChew", &DogChewControl::ActivateDogChew);
}

}  // namespace tw
