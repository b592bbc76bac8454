/*
 * Switches the lamp's blinking by setting one animator boolean, which keeps its value until the
 * opposite call. The controller does the blinking itself, so no timing is kept here.
 */
#include "chapters/landmark/SignalLightControl.h"

#include "actions/SmartUtilities.h"
#include "engine/anim/Animator.h"

namespace tw {

void SignalLightControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    anim = GetComponent<Animator>();
}

void SignalLightControl::ActivateSignal() {
    anim->SetBool("activateSignal", true);
}

void SignalLightControl::DeactivateSignal() {
    anim->SetBool("activateSignal", false);
}

TW_REGISTER_COMPONENT(SignalLightControl) {
    t.Op("ActivateSignal", &SignalLightControl::ActivateSignal);
    t.Op("DeactivateSignal", &SignalLightControl::DeactivateSignal);
}

}  // namespace tw
