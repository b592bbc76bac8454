/*
 * Runs the shake as two sequences sharing one flag: one moves the camera while the flag is set,
 * the other clears it after a second. The flash is a separate sequence and can overlap them.
 */
#include "camera/Cam_ShakeFlash.h"

#include "engine/core/Partners.h"
#include "engine/ui/Image.h"

namespace tw {

void Cam_ShakeFlash::Awake() {
    flashImage = &RequirePartner<Image>(*this, "FlashImage");
    flashImage->SetEnabled(false);
    shakeAmount = 0.03f;
}

void Cam_ShakeFlash::StartShake() {
    originalPos = gameObject()->position();
    // Set before Shake starts, or its loop would end at once.
    shake = true;
    StartSequence("StopShake", StopShake());
    StartSequence("Shake", Shake());
}

void Cam_ShakeFlash::StartFlash() {
    StartSequence("Flash", Flash());
}

Task Cam_ShakeFlash::StopShake() {
    co_await WaitRealSeconds(kShakeSeconds);
    shake = false;
}

Task Cam_ShakeFlash::Shake() {
    while (shake) {
        shakePos = random().InsideUnitCircle() * shakeAmount;
        // Measured from the stored position, so offsets never add up and stay within 0.03 units; z
        // keeps its current value until the end.
        gameObject()->SetPosition(
            {originalPos.x + shakePos.x, originalPos.y + shakePos.y, gameObject()->position().z});
        co_await WaitRealSeconds(kShakeStepSeconds);
    }
    gameObject()->SetPosition(originalPos);
}

Task Cam_ShakeFlash::Flash() {
    // Counts 0 to 5 inclusive, six blinks of at least 0.02 s each.
    for (flashRepeatCount = 0; flashRepeatCount <= kLastBlink; ++flashRepeatCount) {
        flashImage->SetEnabled(true);
        co_await WaitRealSeconds(kBlinkSeconds);
        flashImage->SetEnabled(false);
        co_await WaitRealSeconds(kBlinkSeconds);
    }
}

TW_REGISTER_COMPONENT(Cam_ShakeFlash) {
    t.Op("StartShake", &Cam_ShakeFlash::StartShake);
    t.Op("StartFlash", &Cam_ShakeFlash::StartFlash);
}

}  // namespace tw
