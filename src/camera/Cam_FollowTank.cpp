/*
 * Start records the gap between camera and tank; each physics step shrinks it and smooths the
 * camera towards the tank plus what remains.
 */
#include "camera/Cam_FollowTank.h"

namespace tw {

void Cam_FollowTank::Start() {
    Vec3 camera = gameObject()->position();
    startPos = {camera.x, camera.y};
    endPos = {tankToFollow->position().x, camera.y};
    lerpTime = kLerpSeconds;
    currentLerpTime = 0.0f;
}

void Cam_FollowTank::FixedUpdate() {
    float step = time().fixedDeltaTime;
    // Capped so the ratio stays at 1 once the gap is closed.
    currentLerpTime = std::min(currentLerpTime + step, lerpTime);
    // With the camera at 0 and the tank starting at 14, the offset is -14 at first, -7 after 3.5 s
    // and then 0.
    offset = Lerp(startPos - endPos, Vec2{}, currentLerpTime / lerpTime);
    Vec3 p = gameObject()->position();
    float x = SmoothDamp(p.x, tankToFollow->position().x + offset.x, velocity.x, smoothTimeX, step);
    p.x = Clamp(x, minPos.x, maxPos.x);
    gameObject()->SetPosition(p);
}

TW_REGISTER_COMPONENT(Cam_FollowTank) {
    t.Field("tankToFollow", &Cam_FollowTank::tankToFollow).Required();
    t.Field("minPos", &Cam_FollowTank::minPos);
    t.Field("maxPos", &Cam_FollowTank::maxPos);
    t.Field("smoothTimeX", &Cam_FollowTank::smoothTimeX);
}

}  // namespace tw
