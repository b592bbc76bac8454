// The camera rig's single entry for scripted actions (shake, flash, zoom, move by number). Each
// operation forwards to a sibling component on the camera's object; only the siblings whose flag
// is set are looked up, and scenes call only the operations they enabled.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Cam_ShakeFlash;
class Cam_Zoom;
class Cam_Move;

class SmartCamera : public Component {
public:
    // Set in the scene.
    bool useShakeFlash = false;
    bool useZoom = false;
    bool useMove = false;
    Cam_ShakeFlash* shakeS = nullptr;
    Cam_Zoom* zoomS = nullptr;
    Cam_Move* moveS = nullptr;

    void ShakeCamera();
    void FlashCamera();
    void ShakeAndFlash();
    void ZoomCamera(int targetID);
    void EndZoom();
    void StartCameraMove(int targetID);

    void Awake() override;
};

}  // namespace tw
