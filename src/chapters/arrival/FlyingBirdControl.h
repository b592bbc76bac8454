// A bird that sets off across the arrival's sky 10 s of game time after the scene starts and keeps
// flying right.
#pragma once

#include "engine/Engine.h"

namespace tw {

class FlyingBirdControl : public Component {
public:
    static constexpr float kAppearSeconds = 10.0f;

    // World units per second; set in the scene.
    float moveSpeed = 0.0f;
    bool fly = false;

    void Start() override;
    void FixedUpdate() override;

private:
    Task Appear();
};

}  // namespace tw
