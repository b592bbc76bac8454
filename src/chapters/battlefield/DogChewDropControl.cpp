/*
 * Runs two independent motions from Start: FixedUpdate walks both figures without an end, while a
 * timed sequence releases the hanging object and later fires an event.
 */
#include "chapters/battlefield/DogChewDropControl.h"

#include "actions/SmartUtilities.h"
#include "chapters/battlefield/FigureMotion.h"
#include "engine/physics/Rigidbody2D.h"

namespace tw {

void DogChewDropControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    rb = GetComponent<Rigidbody2D>();
    if (rb != nullptr) {
        // Gravity doesn't pull a kinematic body, so the object hangs until the sequence makes it
        // dynamic.
        rb->SetBodyType(RigidbodyType2D::Kinematic);
    }
}

void DogChewDropControl::Start() {
    moveSpeed = kWalkSpeed;
    StartSequence("DogChewDrop", DogChewDrop());
}

Task DogChewDropControl::DogChewDrop() {
    co_await WaitSeconds(kHangSeconds);
    if (rb != nullptr) {
        rb->SetBodyType(RigidbodyType2D::Dynamic);
    }
    // Counted from the release, not the landing, so the event comes 5 + 4 = 9 s after the start.
    co_await WaitSeconds(kEventSeconds);
    smartS->MasterEventCallBack(0);
}

void DogChewDropControl::FixedUpdate() {
    float distance = moveSpeed * time().fixedDeltaTime;
    MoveAlongX(jikyle, distance);
    MoveAlongX(lex, distance);
}

TW_REGISTER_COMPONENT(DogChewDropControl) {
    t.Field("jikyle", &DogChewDropControl::jikyle);
    t.Field("lex", &DogChewDropControl::lex);
    t.Field("moveSpeed", &DogChewDropControl::moveSpeed);
}

}  // namespace tw
