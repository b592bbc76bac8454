// A scene's opening: shows the scene through the fade image and, when `startZoom` is set, eases the
// camera from a view half-height of 5.25 to 5 over 2 s of game time while camIsInitialZooming
// keeps the close-ups waiting. Sits with the scene's camera.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Camera;
class SplashImageController;

class SceneOpening : public Component {
public:
    bool startZoom = false;
    float startOrthoSize = 5.25f;
    float targetOrthoSize = 5.0f;
    float lerpTime = 2.0f;
    float currentLerpTime = 0.0f;

    Camera* cam = nullptr;
    SplashImageController* splashS = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace tw
