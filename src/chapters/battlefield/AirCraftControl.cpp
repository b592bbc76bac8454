/*
 * Once started, moves each listed aircraft left in every physics step until a timer switches the
 * whole object off.
 */
#include "chapters/battlefield/AirCraftControl.h"

#include "chapters/battlefield/FigureMotion.h"

namespace tw {

void AirCraftControl::ActivateAircrafts() {
    activate = true;
    // Replaces the speed set in the scene; at 5 units a second for 30 s the flight covers about
    // 150 units.
    speed = kFlightSpeed;
    StartSequence("Aircrafts", Aircrafts());
}

Task AirCraftControl::Aircrafts() {
    co_await WaitSeconds(kFlightSeconds);
    gameObject()->SetActive(false);
}

void AirCraftControl::FixedUpdate() {
    if (!activate) {
        return;
    }
    for (GameObject* aircraft : aircrafts) {
        MoveAlongX(aircraft, -speed * time().fixedDeltaTime);
    }
}

TW_REGISTER_COMPONENT(AirCraftControl) {
    t.Field("aircrafts", &AirCraftControl::aircrafts);
    t.Field("speed", &AirCraftControl::speed);
    t.Op("ActivateAircrafts", &AirCraftControl::ActivateAircrafts);
}

}  // namespace tw
