// Follows a tank horizontally, moving or not: the camera starts from where it was and its offset
// from the tank shrinks linearly to zero over 7 s of game time, so it never jumps. A chapter
// enables it when the tank is to be followed; its start values are taken when first enabled.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Cam_FollowTank : public Component {
public:
    static constexpr float kLerpSeconds = 7.0f;

    // Set in the scene.
    GameObject* tankToFollow = nullptr;
    Vec3 minPos{-1000.0f, 0.0f, 0.0f};
    Vec3 maxPos{1000.0f, 0.0f, 0.0f};
    float smoothTimeX = 0.1f;
    // Taken when first active: (camera x, camera y) and (tank x, camera y).
    Vec2 startPos;
    Vec2 endPos;
    Vec2 offset;
    Vec2 velocity;
    float lerpTime = kLerpSeconds;
    float currentLerpTime = 0.0f;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace tw
