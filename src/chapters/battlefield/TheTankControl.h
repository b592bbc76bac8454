// The sergeant's tank: it rolls left through the rigid-body mover on its own object, its wheels and
// treads turning. At the mine it stops and object 0 (its machine gun) opens fire; when its engine
// overheats, steam pours out (particle effect 0) and the gun falls silent. Its mine reaction also
// serves to restore it.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class Animator;
class SmartUtilities;

class TheTankControl : public Component {
public:
    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    // Set in the scene.
    std::vector<GameObject*> wheels;
    std::vector<GameObject*> tankTreads;
    float tankWheelSpeed = 0.0f;
    std::vector<Animator*> treadsAnims;

    void TimeToMove();
    void MineHasExploded();
    void TankIsOverHeated();

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace tw
