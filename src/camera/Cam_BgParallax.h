// Scrolls background layers with the camera by depth: a layer at z moves z / smoothing times as
// far as the camera, in the same direction (z = 0 stays put in the world, z = smoothing keeps its
// place on screen, negative z moves against the camera). Runs after the frame's other updates so
// the layers use the camera position reached at the end of the frame.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class Cam_BgParallax : public Component {
public:
    // Set in the scene.
    std::vector<GameObject*> backgrounds;
    float smoothing = 1.0f;
    // Each layer's z, read when first active.
    std::vector<float> parallaxFactors;
    Vec3 previousCameraPosition;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace tw
