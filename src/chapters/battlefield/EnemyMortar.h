// The enemy's mortar shell: once launched from an action list it falls towards its target, every
// frame by at most `speed` times the frame's game time and never past it, following the target if
// it moves. The tank it strikes switches it off (it carries the tag "EnemyMortar").
#pragma once

#include "engine/Engine.h"

namespace tw {

class EnemyMortar : public Component {
public:
    static constexpr const char* kTag = "EnemyMortar";

    // Set in the scene: what it falls on, and units a second.
    GameObject* target = nullptr;
    float speed = 0.0f;
    bool fire = false;

    void FireEnemyMortar();

    void Update() override;
};

}  // namespace tw
