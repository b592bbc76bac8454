// An enemy semi-automatic gun: from the mine on (or from scene start when `startAtSceneStart` is
// set) it fires a pooled bullet every 0.5 s to 2 s of game time, from its own x at a random height
// of the scene, flying the way the gun is turned. It fires until its object is switched off; with
// every pooled bullet in flight a shot is skipped.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SemiAutoInstantiator : public Component {
public:
    static constexpr float kMinY = -1.5f;
    static constexpr float kMaxY = 3.0f;
    static constexpr float kMinInterval = 0.5f;
    static constexpr float kMaxInterval = 2.0f;

    // Set in the scene.
    bool startAtSceneStart = false;
    // Set by the first call that starts the gun; never cleared.
    bool mineHasExploded = false;

    // The live mine reaction: starts a firing loop (a second call starts a second one).
    void MineHasExploded();

    void Start() override;

private:
    Task Fire();
};

}  // namespace tw
