#include "camera/Cam_Zoom.h"

#include "camera/Cam_BgParallax.h"
#include "camera/Cam_Follow.h"
#include "core/GameManager.h"
#include "engine/core/Partners.h"
#include "engine/render/Camera.h"
#include "ui/CanvasManager.h"

namespace tw {

void Cam_Zoom::Awake() {
    canvasS = &RequirePartner<CanvasManager>(*this, "CanvasManager");
    if (followCam) {
        followCamS = GetComponent<Cam_Follow>();
    }
    if (parallaxCam) {
        parallaxCamS = GetComponent<Cam_BgParallax>();
    }
}

void Cam_Zoom::Start() {
    targetOrthoSize = kTargetOrthoSize;
    originalOrthoSize = kOriginalOrthoSize;
    lerpTime = kLerpSeconds;
}

void Cam_Zoom::StartFocus(int target) {
    canvasS->CamZoomOn();
    targetIndex = target;
    originalPos = gameObject()->position();
    StartSequence("WaitForZoom", WaitForZoom());
}

Task Cam_Zoom::WaitForZoom() {
    while (GameManager::instance->camIsInitialZooming) {
        co_await NextFrame{};
    }
    co_await WaitSeconds(kStartDelaySeconds);
    PrepareForZoom();
    currentLerpTime = 0.0f;
    focus = true;
}

void Cam_Zoom::EndFocus() {
    // Ended before its glide began, the close-up has neither moved the camera nor paused the follow:
    // only zoom mode is left to end, or it (and the hidden interface) would stay on for good.
    if (IsSequenceRunning("WaitForZoom")) {
        StopSequence("WaitForZoom");
        focus = false;
        unfocus = false;
        canvasS->CamZoomOff();
        return;
    }
    currentLerpTime = 0.0f;
    focus = false;
    unfocus = true;
}

// What was paused is what comes back: a scene whose follow is off (a fixed room) keeps it off.
void Cam_Zoom::PrepareForZoom() {
    if (followCam) {
        resumeFollow_ = followCamS->enabled();
        followCamS->SetEnabled(false);
    }
    if (parallaxCam) {
        resumeParallax_ = parallaxCamS->enabled();
        parallaxCamS->SetEnabled(false);
    }
}

void Cam_Zoom::EndZoom() {
    canvasS->CamZoomOff();
    if (followCam && resumeFollow_) {
        followCamS->SetEnabled(true);
    }
    if (parallaxCam && resumeParallax_) {
        parallaxCamS->SetEnabled(true);
    }
    unfocus = false;
}

void Cam_Zoom::Apply(Vec3 from, Vec3 to, float fromSize, float toSize, float t) {
    // The last step lands on the end values themselves: a + (b - a) * 1 can miss b by a rounding,
    // and the camera must come back exactly where it was.
    bool end = t >= 1.0f;
    gameObject()->SetPosition(end ? to : Lerp(from, to, t));
    if (Camera* camera = Camera::Main(world())) {
        camera->GlideHalfHeight(end ? toSize : Lerp(fromSize, toSize, t), toSize);
    }
}

void Cam_Zoom::Update() {
    if (focus == unfocus) {
        return;
    }
    currentLerpTime += time().unscaledDeltaTime;
    bool complete = currentLerpTime > lerpTime;
    if (complete) {
        currentLerpTime = lerpTime;
    }
    float t = Clamp01(currentLerpTime / lerpTime);
    Vec3 marker = targetObject.at(targetIndex)->position();
    if (focus) {
        if (complete) {
            focus = false;
        }
        Apply(originalPos, marker, originalOrthoSize, targetOrthoSize, t);
    } else {
        if (complete) {
            EndZoom();
        }
        Apply(marker, originalPos, targetOrthoSize, originalOrthoSize, t);
    }
}

TW_REGISTER_COMPONENT(Cam_Zoom) {
    t.Field("followCam", &Cam_Zoom::followCam);
    t.Field("parallaxCam", &Cam_Zoom::parallaxCam);
    t.Field("targetObject", &Cam_Zoom::targetObject).Required();
    t.Op("StartFocus", &Cam_Zoom::StartFocus);
    t.Op("EndFocus", &Cam_Zoom::EndFocus);
    t.Op("PrepareForZoom", &Cam_Zoom::PrepareForZoom);
    t.Op("EndZoom", &Cam_Zoom::EndZoom);
}

}  // namespace tw
