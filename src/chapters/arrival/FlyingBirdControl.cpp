/*
 * Waits in a sequence, then lets FixedUpdate move the bird by speed times step length in its
 * parent's space; the fly flag joins the two.
 */
#include "chapters/arrival/FlyingBirdControl.h"

namespace tw {

void FlyingBirdControl::Start() {
    StartSequence("Appear", Appear());
}

Task FlyingBirdControl::Appear() {
    co_await WaitSeconds(kAppearSeconds);
    fly = true;
}

void FlyingBirdControl::FixedUpdate() {
    if (!fly) {
        return;
    }
    Vec3 p = gameObject()->localPosition();
    p.x += moveSpeed * time().fixedDeltaTime;
    gameObject()->SetLocalPosition(p);
}

TW_REGISTER_COMPONENT(FlyingBirdControl) {
    t.Field("moveSpeed", &FlyingBirdControl::moveSpeed);
}

}  // namespace tw
