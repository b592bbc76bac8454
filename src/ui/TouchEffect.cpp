/*
 * Moves one shared circle to each new press and triggers its animation there; touched stays true
 * until the next press, and ends false if that press finds no main camera.
 */
#include "ui/TouchEffect.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"

namespace tw {

void TouchEffect::Awake() {
    anim = touchCircle->GetComponent<Animator>();
}

void TouchEffect::Update() {
    if (!input().PressedThisFrame()) {
        return;
    }
    touched = false;
    const Vec2 screen = input().PressPosition();
    touchPos = Vec3{screen.x, screen.y, kTouchDepth};
    Camera* camera = Camera::Main(world());
    if (camera == nullptr) {
        return;
    }
    const Vec2 point = camera->ScreenToWorld(screen);
    // Keeps the circle's own z, so its depth in the scene does not change.
    touchCircle->SetPosition(Vec3{point.x, point.y, touchCircle->position().z});
    anim->SetTrigger("play");
    touched = true;
}

TW_REGISTER_COMPONENT(TouchEffect) {
    t.Field("touchCircle", &TouchEffect::touchCircle).Required();
}

}  // namespace tw
