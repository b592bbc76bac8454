/*
 * Keeps three separate motions in agreement: the body is driven by the rigid-body mover, the
 * wheels by a speed applied each physics step, and the treads by their animators. Starting or
 * stopping the tank therefore has to change all three, or it would slide on still wheels or roll
 * on the spot.
 */
#include "chapters/battlefield/TheTankControl.h"

#include "actions/SmartUtilities.h"
#include "chapters/battlefield/TankGroupControl.h"
#include "chapters/battlefield/TankParts.h"

namespace tw {

void TheTankControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    treadsAnims = AnimatorsOf(tankTreads);
}

void TheTankControl::FixedUpdate() {
    RollWheels(wheels, tankWheelSpeed, time().fixedDeltaTime);
}

void TheTankControl::TimeToMove() {
    // Both march speeds come from TankGroupControl, so changing them there changes this tank too.
    smartS->MasterMoveRigidBody(TankGroupControl::kMarchSpeed, 0.0f);
    tankWheelSpeed = TankGroupControl::kMarchWheelSpeed;
    AnimateTreads(treadsAnims, true);
}

void TheTankControl::MineHasExploded() {
    smartS->MasterStopRigidBody();
    tankWheelSpeed = 0.0f;
    AnimateTreads(treadsAnims, false);
    smartS->MasterActivateObject(0);
}

void TheTankControl::TankIsOverHeated() {
    // The two zeros index different lists: a particle effect here, an object below.
    smartS->MasterInitiateParticles(0);
    smartS->MasterDeactivateObject(0);
}

TW_REGISTER_COMPONENT(TheTankControl) {
    t.Field("wheels", &TheTankControl::wheels);
    t.Field("tankTreads", &TheTankControl::tankTreads);
    t.Field("tankWheelSpeed", &TheTankControl::tankWheelSpeed);
    t.Op("TimeToMove", &TheTankControl::TimeToMove);
    t.Op("MineHasExploded", &TheTankControl::MineHasExploded);
    t.Op("TankIsOverHeated", &TheTankControl::TankIsOverHeated);
}

}  // namespace tw
