/*
 * Stores two speeds on request and writes them to the rigid body in each FixedUpdate, so a call
 * takes effect at the next physics step.
 */
#include "actions/Initiator_MoveRigidbody.h"

#include "engine/physics/Rigidbody2D.h"

namespace tw {

void Initiator_MoveRigidbody::MoveRigidBody(float speedHorizontal, float speedVertical) {
    moveSpeedH = speedHorizontal;
    moveSpeedV = speedVertical;
}

void Initiator_MoveRigidbody::StopRigidBody() {
    moveSpeedH = 0.0f;
    moveSpeedV = 0.0f;
}

void Initiator_MoveRigidbody::Awake() {
    rb = GetComponent<Rigidbody2D>();
}

void Initiator_MoveRigidbody::FixedUpdate() {
    // Replaces both components: with speeds 2 and 0, any vertical velocity gained since the last
    // step is lost.
    rb->SetVelocity({moveSpeedH, moveSpeedV});
}

TW_REGISTER_COMPONENT(Initiator_MoveRigidbody) {
    t.Field("moveSpeedH", &Initiator_MoveRigidbody::moveSpeedH);
    t.Field("moveSpeedV", &Initiator_MoveRigidbody::moveSpeedV);
    t.Op("MoveRigidBody", &Initiator_MoveRigidbody::MoveRigidBody);
    t.Op("StopRigidBody", &Initiator_MoveRigidbody::StopRigidBody);
}

}  // namespace tw
