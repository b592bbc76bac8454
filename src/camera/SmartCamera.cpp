/*
 * Turns scripted camera requests into calls on sibling components. Awake fills the pointers that
 * the operations use, so a scene may call an operation only when the matching flag was set before
 * Awake ran. The registration at the end exposes the flags as scene fields and the operations by
 * name.
 */
#include "camera/SmartCamera.h"

#include "camera/Cam_Move.h"
#include "camera/Cam_ShakeFlash.h"
#include "camera/Cam_Zoom.h"

namespace tw {

void SmartCamera::Awake() {
    if (useShakeFlash) {
        shakeS = GetComponent<Cam_ShakeFlash>();
    }
    if (useZoom) {
        zoomS = GetComponent<Cam_Zoom>();
    }
    if (useMove) {
        moveS = GetComponent<Cam_Move>();
    }
}

void SmartCamera::ShakeCamera() {
    shakeS->StartShake();
}

void SmartCamera::FlashCamera() {
    shakeS->StartFlash();
}

// Both effects are requested in the same call, with no wait between them.
void SmartCamera::ShakeAndFlash() {
    shakeS->StartShake();
    shakeS->StartFlash();
}

void SmartCamera::ZoomCamera(int targetID) {
    zoomS->StartFocus(targetID);
}

void SmartCamera::EndZoom() {
    zoomS->EndFocus();
}

void SmartCamera::StartCameraMove(int targetID) {
    moveS->StartCameraMove(targetID);
}

TW_REGISTER_COMPONENT(SmartCamera) {
    t.Field("useShakeFlash", &SmartCamera::useShakeFlash);
    t.Field("useZoom", &SmartCamera::useZoom);
    t.Field("useMove", &SmartCamera::useMove);
    t.Op("ShakeCamera", &SmartCamera::ShakeCamera);
    t.Op("FlashCamera", &SmartCamera::FlashCamera);
    t.Op("ShakeAndFlash", &SmartCamera::ShakeAndFlash);
    t.Op("ZoomCamera", &SmartCamera::ZoomCamera);
    t.Op("EndZoom", &SmartCamera::EndZoom);
    t.Op("StartCameraMove", &SmartCamera::StartCameraMove);
}

}  // namespace tw
