// Drives its object's rigid body at a steady velocity, rewritten every physics step (also when
// both speeds are 0, which holds the body still against other forces).
#pragma once

#include "engine/Engine.h"

namespace tw {

class Rigidbody2D;

class Initiator_MoveRigidbody : public Component {
public:
    // World units per second.
    float moveSpeedH = 0.0f;
    float moveSpeedV = 0.0f;
    Rigidbody2D* rb = nullptr;

    void MoveRigidBody(float speedHorizontal, float speedVertical);
    void StopRigidBody();

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace tw
