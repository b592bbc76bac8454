/*
 * Drives the tank through its physics body; Awake takes that body from forestTank, so the field
 * must be set beforehand.
 */
#include "chapters/advance/ForestTankControl.h"

#include "engine/physics/Rigidbody2D.h"

namespace tw {

void ForestTankControl::Awake() {
    rb2dTank = forestTank->GetComponent<Rigidbody2D>();
    forestTankSpeed = kSpeed;
}

void ForestTankControl::FixedUpdate() {
    // Vertical speed is reset to 0 as well, so it cannot build up from step to step.
    rb2dTank->SetVelocity({-forestTankSpeed, 0.0f});
}

void ForestTankControl::OnTriggerEnter2D(GameObject* other) {
    if (other->tag() == kBoundaryTag) {
        gameObject()->SetActive(false);
    }
}

void ForestTankControl::PositionOne() {
    forestTank->SetPosition(kPositionOne);
}

// At 0.065 units a second, the 5.824 units left from kPositionOne take about 90 s.
void ForestTankControl::PositionTwo() {
    forestTank->SetPosition(kPositionTwo);
}

TW_REGISTER_COMPONENT(ForestTankControl) {
    t.Field("forestTank", &ForestTankControl::forestTank);
    t.Restore("PositionOne", &ForestTankControl::PositionOne);
    t.Restore("PositionTwo", &ForestTankControl::PositionTwo);
}

}  // namespace tw
