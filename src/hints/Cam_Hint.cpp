/*
 * Holds the camera at a hint's target and later glides it home, with flags set by the two calls
 * and acted on in LateUpdate. hintPosition must be set before the start call, which measures the
 * distance from it. camBackInPosition turns true once the camera is home, or at once if it never
 * moved.
 */
#include "hints/Cam_Hint.h"

#include <cmath>

namespace tw {

void Cam_Hint::StartHintCameraMove() {
    originalPosition = gameObject()->position();
    // From x 0, a target at 0.8 leaves the camera alone, while one at 3 sets the move going.
    if (std::fabs(originalPosition.x - hintPosition.x) > kMovableDistance) {
        hintMove = true;
        movableDistance = true;
        camBackInPosition = false;
    }
}

void Cam_Hint::EndHintCameraMove() {
    if (movableDistance) {
        hintMove = false;
        endHintMove = true;
    } else {
        camBackInPosition = true;
    }
}

void Cam_Hint::LateUpdate() {
    if (hintMove && !endHintMove) {
        Vec3 at = hintPosition;
        at.x = Clamp(at.x, minX, maxX);
        gameObject()->SetPosition(at);
    }
    if (endHintMove && !hintMove) {
        // The camera cannot go past its limits, so a start outside them is reached at the limit.
        Vec3 home = originalPosition;
        home.x = Clamp(home.x, minX, maxX);
        Vec3 at = MoveTowards(gameObject()->position(), home, speed * time().unscaledDeltaTime);
        at.x = Clamp(at.x, minX, maxX);
        gameObject()->SetPosition(at);
        // The glide ends only on an exact match, so home has to be the clamped point.
        if (at.x == home.x && at.y == home.y && at.z == home.z) {
            movableDistance = false;
            endHintMove = false;
            camBackInPosition = true;
        }
    }
}

TW_REGISTER_COMPONENT(Cam_Hint) {
    t.Field("minX", &Cam_Hint::minX);
    t.Field("maxX", &Cam_Hint::maxX);
    t.Field("speed", &Cam_Hint::speed);
    t.Op("StartHintCameraMove", &Cam_Hint::StartHintCameraMove);
    t.Op("EndHintCameraMove", &Cam_Hint::EndHintCameraMove);
}

}  // namespace tw
