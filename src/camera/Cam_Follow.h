// Follows the player horizontally while the player walks, with a critically damped spring, inside
// horizontal bounds. A standing player never moves the camera.
#pragma once

#include "engine/Engine.h"

namespace tw {

class PlayerControl;

class Cam_Follow : public Component {
public:
    // The object tagged "Player" and its control, found when created.
    GameObject* player = nullptr;
    PlayerControl* playerS = nullptr;
    // Set in the scene: keep the player at the centre of the view instead of at the distance the
    // follow finds when it starts; a camera left elsewhere then catches up with him once he walks.
    bool centred = false;
    // Camera minus player position, taken when first active (zero when centred); only x is used.
    Vec2 offset;
    Vec2 velocity;
    // Set in the scene (x only); a battlefield script moves minPos at run time.
    Vec3 minPos{-1000.0f, 0.0f, 0.0f};
    Vec3 maxPos{1000.0f, 0.0f, 0.0f};
    float smoothTimeX = 0.1f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace tw
