// Explosions' jolt: a one-second random shake of the camera around where it stood, ending exactly
// there, and a flicker of the full-screen flash image (six on-off blinks). Both run on real time,
// so they complete in slow motion and while paused.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Image;

class Cam_ShakeFlash : public Component {
public:
    static constexpr float kShakeSeconds = 1.0f;
    static constexpr float kShakeStepSeconds = 0.01f;
    static constexpr float kBlinkSeconds = 0.01f;
    static constexpr int kLastBlink = 5;

    // The image on the object tagged "FlashImage", found when created; shown only during a flash.
    Image* flashImage = nullptr;
    // World units.
    float shakeAmount = 0.03f;
    Vec3 originalPos;
    Vec2 shakePos;
    bool shake = false;
    int flashRepeatCount = 0;

    void StartShake();
    void StartFlash();

    void Awake() override;

private:
    Task StopShake();
    Task Shake();
    Task Flash();
};

}  // namespace tw
