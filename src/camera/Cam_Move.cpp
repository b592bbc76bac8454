/*
 * A request only stores the marker's index and raises a flag; the physics step does the moving,
 * and an index out of range throws there.
 */
#include "camera/Cam_Move.h"

namespace tw {

void Cam_Move::StartCameraMove(int targetID) {
    move = true;
    targetIndex = targetID;
}

void Cam_Move::FixedUpdate() {
    if (!move) {
        return;
    }
    Vec3 goal = target.at(targetIndex)->position();
    Vec3 now = MoveTowards(gameObject()->position(), goal, speed * time().fixedDeltaTime);
    gameObject()->SetPosition(now);
    // Exact comparison works because MoveTowards returns the goal itself once it is within one
    // step.
    if (now == goal) {
        move = false;
    }
}

TW_REGISTER_COMPONENT(Cam_Move) {
    t.Field("target", &Cam_Move::target).Required();
    t.Field("speed", &Cam_Move::speed);
    t.Op("StartCameraMove", &Cam_Move::StartCameraMove);
}

}  // namespace tw
