// A short animated circle wherever the player touches the screen, buttons included, in the same
// frame as the touch; a second touch restarts it at the new point.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;

class TouchEffect : public Component {
public:
    // The touch's depth in front of the camera, as the circle is placed in the world.
    static constexpr float kTouchDepth = 10.0f;

    // Set in the scene: the world object with the circle; its controller's trigger "play" runs it.
    GameObject* touchCircle = nullptr;
    Animator* anim = nullptr;
    // The last touch in reference screen space, with the depth.
    Vec3 touchPos;
    bool touched = false;

    void Awake() override;
    void Update() override;
};

}  // namespace tw
