/*
 * Moves the puppy between two places by fading one object out and another in, or by swapping them
 * at once on a restore.
 */
#include "chapters/babyroom/MaxControl.h"

#include "actions/SmartUtilities.h"

namespace tw {

void MaxControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void MaxControl::MaxDialogue() {
    smartS->MasterInitiateDialogue(2);
}

void MaxControl::BeWithKyle() {
    // The fade-in lasts 1 s longer than the fade-out.
    smartS->MasterFadeOutLerp(0, kFadeOutSeconds);
    smartS->MasterFadeInLerp(1, kFadeInSeconds);
}

void MaxControl::WithKyleSegment() {
    smartS->MasterDeactivateObject(0);
    smartS->MasterFadeInLerp(1, 0.0f);
}

TW_REGISTER_COMPONENT(MaxControl) {
    t.Op("MaxDialogue", &MaxControl::MaxDialogue);
    t.Op("BeWithKyle", &MaxControl::BeWithKyle);
    t.Restore("WithKyleSegment", &MaxControl::WithKyleSegment);
}

}  // namespace tw
