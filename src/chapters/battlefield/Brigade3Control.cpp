/*
 * Holds the tank's motion in two shared numbers, tankSpeed and tankWheelSpeed, which the physics
 * step applies as they stand. Starting and stopping therefore only means changing those numbers
 * and the tread animation: TimeToMove sets them, and the sequence begun by MineHasExploded zeroes
 * them after a delay.
 */
#include "chapters/battlefield/Brigade3Control.h"

#include "chapters/battlefield/TankGroupControl.h"
#include "chapters/battlefield/TankParts.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"

namespace tw {

void Brigade3Control::Awake() {
    tankRB = tank != nullptr ? tank->GetComponent<Rigidbody2D>() : nullptr;
    treadsAnim = tankTreads != nullptr ? tankTreads->GetComponent<Animator>() : nullptr;
}

void Brigade3Control::FixedUpdate() {
    // Setting the velocity afresh each step makes a changed tankSpeed count from the next step and
    // keeps the vertical part at zero.
    if (tankRB != nullptr) {
        tankRB->SetVelocity({tankSpeed, 0.0f});
    }
    RollWheels(wheels, tankWheelSpeed, time().fixedDeltaTime);
}

void Brigade3Control::TimeToMove() {
    tankSpeed = TankGroupControl::kMarchSpeed;
    tankWheelSpeed = TankGroupControl::kMarchWheelSpeed;
    AnimateTreads({treadsAnim}, true);
}

void Brigade3Control::MineHasExploded() {
    StartSequence("StopTank", StopTank());
}

Task Brigade3Control::StopTank() {
    // The tank rolls on through this wait, because FixedUpdate still finds the old speeds.
    co_await WaitSeconds(kStopSeconds);
    tankSpeed = 0.0f;
    tankWheelSpeed = 0.0f;
    AnimateTreads({treadsAnim}, false);
    if (turret != nullptr) {
        turret->SetActive(true);
    }
}

TW_REGISTER_COMPONENT(Brigade3Control) {
    t.Field("tank", &Brigade3Control::tank);
    t.Field("turret", &Brigade3Control::turret);
    t.Field("wheels", &Brigade3Control::wheels);
    t.Field("tankTreads", &Brigade3Control::tankTreads);
    t.Field("tankSpeed", &Brigade3Control::tankSpeed);
    t.Field("tankWheelSpeed", &Brigade3Control::tankWheelSpeed);
    t.Op("TimeToMove", &Brigade3Control::TimeToMove);
    t.Op("MineHasExploded", &Brigade3Control::MineHasExploded);
}

}  // namespace tw
