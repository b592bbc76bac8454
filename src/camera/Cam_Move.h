// Glides the camera straight to one of its configured markers, by number, at a steady speed of
// game time, and stops exactly on it. A new request while gliding redirects the glide.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class Cam_Move : public Component {
public:
    // Set in the scene: the markers (their full position, z included, becomes the camera's).
    std::vector<GameObject*> target;
    int targetIndex = 0;
    // World units per second of game time.
    float speed = 1.0f;
    bool move = false;

    void StartCameraMove(int targetID);

    void FixedUpdate() override;
};

}  // namespace tw
