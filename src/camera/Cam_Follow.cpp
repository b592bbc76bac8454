/*
 * Awake finds the player, Start fixes the distance to keep, and each physics step eases x towards
 * the player while a walk flag is set. An object tagged "Player" with a PlayerControl must exist,
 * since both are used unchecked.
 */
#include "camera/Cam_Follow.h"

#include "player/PlayerControl.h"

namespace tw {

void Cam_Follow::Awake() {
    player = FindWithTag("Player");
    playerS = player->GetComponent<PlayerControl>();
}

void Cam_Follow::Start() {
    offset = centred ? Vec2{} : gameObject()->position().XY() - player->position().XY();
    smoothTimeX = 0.1f;
}

void Cam_Follow::FixedUpdate() {
    if (!playerS->walkLeft && !playerS->walkRight) {
        return;
    }
    Vec3 p = gameObject()->position();
    float x =
        SmoothDamp(p.x, player->position().x + offset.x, velocity.x, smoothTimeX, time().fixedDeltaTime);
    // Clamped after smoothing, so the bounds hold even while the spring lags.
    p.x = Clamp(x, minPos.x, maxPos.x);
    gameObject()->SetPosition(p);
}

TW_REGISTER_COMPONENT(Cam_Follow) {
    t.Field("minPos", &Cam_Follow::minPos);
    t.Field("maxPos", &Cam_Follow::maxPos);
    t.Field("centred", &Cam_Follow::centred);
}

}  // namespace tw
