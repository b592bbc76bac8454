/*
 * Plays a timed effect that is driven from two sides. StartTimeWarp switches the objects over and
 * starts the TimeWarp coroutine, which waits in game time and sets spinClock between its two
 * waits. FixedUpdate does nothing until that flag is set, then turns both hands at every fixed
 * step. Awake has to run first, since the coroutine uses the components it finds.
 */
#include "chapters/reconcile/TimeWarpControl.h"

#include "actions/SmartUtilities.h"
#include "engine/anim/Animator.h"

namespace tw {

namespace {

// Rotations count counter-clockwise; a hand under a mirrored parent turns the other way on screen.
void TurnClockwise(GameObject* hand, float degrees) {
    const Vec2 scale = hand->lossyScale();
    // The sign of the product tells whether the hand appears mirrored: (-1, 1) gives -1 and so a
    // positive turn, while (-1, -1) gives 1, because two flips amount to a rotation.
    const float onScreen = scale.x * scale.y < 0.0f ? 1.0f : -1.0f;
    hand->transform().localRotation += onScreen * degrees;
}

}  // namespace

void TimeWarpControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    anim = GetComponent<Animator>();
}

void TimeWarpControl::StartTimeWarp() {
    playerController->SetActive(false);
    cloudBg->SetActive(true);
    StartSequence("TimeWarp", TimeWarp());
}

Task TimeWarpControl::TimeWarp() {
    cloudParticle1->SetActive(true);
    cloudParticle2->SetActive(true);
    portalParticle->SetActive(true);
    smartS->MasterCameraMove(0);
    co_await WaitSeconds(kCloudsSeconds);
    spinClock = true;
    anim->SetBool("timeWarpActive", true);
    co_await WaitSeconds(kSpinSeconds);
    smartS->MasterEventCallBack(0);
}

void TimeWarpControl::FixedUpdate() {
    if (!spinClock) {
        return;
    }
    const float step = time().fixedDeltaTime;
    // Speed times step gives the degrees for this step: 90 degrees per second at 0.02 s is 1.8.
    TurnClockwise(longArm, spinSpeedLong * step);
    TurnClockwise(shortArm, spinSpeedShort * step);
}

TW_REGISTER_COMPONENT(TimeWarpControl) {
    t.Field("longArm", &TimeWarpControl::longArm).Required();
    t.Field("shortArm", &TimeWarpControl::shortArm).Required();
    t.Field("spinSpeedLong", &TimeWarpControl::spinSpeedLong);
    t.Field("spinSpeedShort", &TimeWarpControl::spinSpeedShort);
    t.Field("cloudBg", &TimeWarpControl::cloudBg).Required();
    t.Field("cloudParticle1", &TimeWarpControl::cloudParticle1).Required();
    t.Field("cloudParticle2", &TimeWarpControl::cloudParticle2).Required();
    t.Field("portalParticle", &TimeWarpControl::portalParticle).Required();
    t.Field("playerController", &TimeWarpControl::playerController).Required();
    t.Op("StartTimeWarp", &TimeWarpControl::StartTimeWarp);
}

}  // namespace tw
