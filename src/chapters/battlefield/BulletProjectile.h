// A bullet's flight: every physics step it moves along its own x axis (the way it was turned when
// fired) by `speed` units a second of game time. It flies until something switches it off.
#pragma once

#include "engine/Engine.h"

namespace tw {

class BulletProjectile : public Component {
public:
    // Units a second; set in the scene.
    float speed = 0.0f;

    void FixedUpdate() override;
};

}  // namespace tw
