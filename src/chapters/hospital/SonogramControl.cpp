#include "chapters/hospital/SonogramControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "engine/anim/Animator.h"

namespace tw {

namespace {

constexpr int kGlitchDialogue = 1;
// The close-up marker that shows the screen, and the "1918" on it, whole.
constexpr int kScreenCloseUp = 0;

}  // namespace

void SonogramControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    anim = GetComponent<Animator>();
}

void SonogramControl::ItemPickup() {
    // Tapped while the doctor is still talking, the glitch would break into her explanation (and
    // the gel's clue); the monitor answers once the room is quiet again.
    if (sonogramTouched || GameManager::instance->dialogueActive) {
        return;
    }
    smartS->MasterCameraShakeFlashBoth();
    smartS->MasterStartCameraZoom(kScreenCloseUp);
    sonogramTouched = true;
    StartSequence("SonogramGlitch", SonogramGlitch());
}

Task SonogramControl::SonogramGlitch() {
    anim->SetBool("startGlitch", true);
    co_await WaitSeconds(2.0f);
    smartS->MasterInitiateDialogue(kGlitchDialogue);
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    smartS->MasterPickupItem();
    smartS->MasterEndCameraZoom();
    co_await WaitSeconds(1.0f);
    gameObject()->SetActive(false);
}

TW_REGISTER_COMPONENT(SonogramControl) {
    t.Field("sonogramTouched", &SonogramControl::sonogramTouched);
    t.Op("ItemPickup", &SonogramControl::ItemPickup);
}

}  // namespace tw
