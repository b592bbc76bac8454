/*
 * Wires up the title's start button. Awake gathers the partners, Start uses the hub among them,
 * and a tap triggers sound, button look and action list within one call.
 */
#include "scenes/StartScreenControl.h"

#include "actions/SmartUtilities.h"
#include "audio/SystemSoundControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Partners.h"
#include "ui/CanvasManager.h"

namespace tw {

void StartScreenControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    systemSoundS = &RequirePartner<SystemSoundControl>(*this, "AudioPlayer");
    // The button is used without a null check, which is why its field is registered as Required.
    anim = startButton->GetComponent<Animator>();
    canvasS = &RequirePartner<CanvasManager>(*this, "CanvasManager");
}

void StartScreenControl::Start() {
    canvasS->GenericTextOpen();
}

void StartScreenControl::TapToPlay() {
    systemSoundS->PlayStartSound();
    anim->SetBool("pressEffect", true);
    smartS->MasterEventCallBack(0);
}

TW_REGISTER_COMPONENT(StartScreenControl) {
    t.Field("startButton", &StartScreenControl::startButton).Required();
    t.Op("TapToPlay", &StartScreenControl::TapToPlay);
}

}  // namespace tw
