// The tank crawling down the road: every physics step its body's velocity is set to 0.065 units a
// second to the left (gravity keeps it on the road). It is switched off when it meets a trigger
// area tagged "BulletBoundary"; the restores put it where it would be later in the chapter.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Rigidbody2D;

class ForestTankControl : public Component {
public:
    static constexpr float kSpeed = 0.065f;
    static constexpr const char* kBoundaryTag = "BulletBoundary";
    static inline const Vec3 kPositionOne{0.313f, -0.843f, 0.0f};
    static inline const Vec3 kPositionTwo{-5.511f, -3.645f, 0.0f};

    // Set in the scene: the tank, with a Rigidbody2D taken when created.
    GameObject* forestTank = nullptr;
    Rigidbody2D* rb2dTank = nullptr;
    // World units per second.
    float forestTankSpeed = kSpeed;

    // Restores: the tank's place after the fire is lit, and after the rain.
    void PositionOne();
    void PositionTwo();

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(GameObject* other) override;
};

}  // namespace tw
