// A third tank with no squad: it rolls left with the brigade and, half a second after the mine,
// stops and opens fire with its turret. Its mine reaction also serves to restore it.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class Animator;
class Rigidbody2D;

class Brigade3Control : public Component {
public:
    static constexpr float kStopSeconds = 0.5f;

    // Set in the scene.
    GameObject* tank = nullptr;
    GameObject* turret = nullptr;
    std::vector<GameObject*> wheels;
    GameObject* tankTreads = nullptr;
    float tankSpeed = 0.0f;
    float tankWheelSpeed = 0.0f;
    // Taken when created.
    Rigidbody2D* tankRB = nullptr;
    Animator* treadsAnim = nullptr;

    void TimeToMove();
    void MineHasExploded();

    void Awake() override;
    void FixedUpdate() override;

private:
    Task StopTank();
};

}  // namespace tw
