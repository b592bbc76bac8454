/*
 * Runs a scene's opening. Start asks the fade image to show the scene, then either disables the
 * component or sets up the camera ease that Update carries out frame by frame.
 */
#include "scenes/SceneOpening.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "scenes/SplashImageController.h"

namespace tw {

void SceneOpening::Awake() {
    cam = GetComponent<Camera>();
    if (cam == nullptr) {
        cam = Camera::Main(world());
    }
    if (GameObject* splash = FindWithTag("SplashImage")) {
        splashS = splash->GetComponent<SplashImageController>();
    }
}

void SceneOpening::Start() {
    if (splashS != nullptr) {
        splashS->SceneOpening();
    }
    if (!startZoom) {
        SetEnabled(false);
        return;
    }
    GameManager::instance->camIsInitialZooming = true;
    // These assignments replace whatever the fields held, so changing the ease means changing it
    // here.
    startOrthoSize = 5.25f;
    targetOrthoSize = 5.0f;
    lerpTime = 2.0f;
    currentLerpTime = 0.0f;
}

void SceneOpening::Update() {
    currentLerpTime += time().deltaTime;
    // The time is capped and the rest of the method still runs, so the last frame lands exactly on
    // the target. Halfway, 1 s of 2 gives fraction 0.5 and a half-height of 5.125.
    if (currentLerpTime > lerpTime) {
        currentLerpTime = lerpTime;
        GameManager::instance->camIsInitialZooming = false;
        startZoom = false;
        SetEnabled(false);
    }
    if (cam != nullptr) {
        float fraction = std::clamp(currentLerpTime / lerpTime, 0.0f, 1.0f);
        cam->GlideHalfHeight(Lerp(startOrthoSize, targetOrthoSize, fraction), targetOrthoSize);
    }
}

TW_REGISTER_COMPONENT(SceneOpening) {
    t.Field("startZoom", &SceneOpening::startZoom);
}

}  // namespace tw
