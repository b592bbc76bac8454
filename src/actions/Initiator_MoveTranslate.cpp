/*
 * Adds speed times the fixed step to the local position in each FixedUpdate, after turning it by
 * the object's rotation; the two operations only change the stored speeds.
 */
#include "actions/Initiator_MoveTranslate.h"

#include <cmath>

namespace tw {

void Initiator_MoveTranslate::MoveTranslate(float speedHorizontal, float speedVertical) {
    moveSpeedH = speedHorizontal;
    moveSpeedV = speedVertical;
}

void Initiator_MoveTranslate::StopTranslate() {
    moveSpeedH = 0.0f;
    moveSpeedV = 0.0f;
}

void Initiator_MoveTranslate::FixedUpdate() {
    // Along the object's own axes, so a rotated prop travels the way it faces.
    float step = time().fixedDeltaTime;
    float radians = gameObject()->transform().localRotation * kPi / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    float dx = moveSpeedH * step;
    float dy = moveSpeedV * step;
    Vec3& p = gameObject()->transform().localPosition;
    // Standard 2D rotation of (dx, dy). At 90 degrees c is about 0 and s is 1, so a horizontal
    // speed of 2 over a 0.02 s step adds 0.04 to y and practically nothing to x.
    p.x += dx * c - dy * s;
    p.y += dx * s + dy * c;
}

TW_REGISTER_COMPONENT(Initiator_MoveTranslate) {
    t.Field("moveSpeedH", &Initiator_MoveTranslate::moveSpeedH);
    t.Field("moveSpeedV", &Initiator_MoveTranslate::moveSpeedV);
    t.Op("MoveTranslate", &Initiator_MoveTranslate::MoveTranslate);
    t.Op("StopTranslate", &Initiator_MoveTranslate::StopTranslate);
}

}  // namespace tw
