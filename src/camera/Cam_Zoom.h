// Scripted close-ups: the camera glides to a marker while the view shrinks from 5 to 3.8, holds,
// and on request glides back to exactly where it was, at size 5. The interface groups hide the
// moment a close-up is asked for and return in the frame the return glide completes. The glide
// waits for the scene-opening zoom and then 1 s of game time; the glides themselves run on real
// time, so a close-up keeps its pace in slow motion.
//
// idle -> waiting ("WaitForZoom") -> zooming in (focus) -> holding -> zooming out (unfocus) -> idle
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class CanvasManager;
class Cam_Follow;
class Cam_BgParallax;

class Cam_Zoom : public Component {
public:
    static constexpr float kTargetOrthoSize = 3.8f;
    static constexpr float kOriginalOrthoSize = 5.0f;
    static constexpr float kLerpSeconds = 1.5f;
    static constexpr float kStartDelaySeconds = 1.0f;

    // Of the object tagged "CanvasManager", found when created.
    CanvasManager* canvasS = nullptr;
    // Set in the scene: whether this camera carries a follow and a parallax to pause.
    bool followCam = false;
    bool parallaxCam = false;
    Cam_Follow* followCamS = nullptr;
    Cam_BgParallax* parallaxCamS = nullptr;
    // Set in the scene: the close-up markers (their full position becomes the camera's).
    std::vector<GameObject*> targetObject;
    int targetIndex = 0;
    Vec3 originalPos;
    float targetOrthoSize = kTargetOrthoSize;
    float originalOrthoSize = kOriginalOrthoSize;
    // Seconds of real time.
    float lerpTime = kLerpSeconds;
    float currentLerpTime = 0.0f;
    bool focus = false;
    bool unfocus = false;

    void StartFocus(int target);
    // The return always starts from the marker at size 3.8, wherever the zoom-in had got to. Asked
    // for while the close-up still waits to begin, it ends zoom mode at once, the camera unmoved.
    void EndFocus();
    // Pauses the follow and the parallax that are running.
    void PrepareForZoom();
    // Ends camera zoom mode and resumes what PrepareForZoom paused; called when the return glide
    // completes.
    void EndZoom();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Task WaitForZoom();
    bool resumeFollow_ = true;
    bool resumeParallax_ = true;
    void Apply(Vec3 from, Vec3 to, float fromSize, float toSize, float t);
};

}  // namespace tw
