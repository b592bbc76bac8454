/*
 * Opens the portal and then lets the year take one item. The wall shift starts the shake, the
 * portal animation and a coroutine, which turns on the tap area and timeForYearMove once its
 * dialogue has appeared. The tap handler checks that flag, the selection and the dialogue state
 * before it spends the item and fires the event.
 */
#include "chapters/babyroom/Year2017Control.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"

namespace tw {

void Year2017Control::Awake() {
    smartS = GetComponent<SmartUtilities>();
    tapAreaS = GetComponent<Collider2D>();
    portalAnim = portal != nullptr ? portal->GetComponent<Animator>() : nullptr;
    tapAreaS->SetTapArea(false);
}

void Year2017Control::TimeForWallShift() {
    smartS->MasterCameraShake();
    portalAnim->SetBool("activate", true);
    StartSequence("StartPortal", StartPortal());
}

Task Year2017Control::StartPortal() {
    co_await WaitSeconds(kDialogueSeconds);
    smartS->MasterInitiateDialogue(4);
    // Waits for the dialogue to appear, not to close, so the year becomes tappable while the text
    // is still up; the dialogueActive test in UseItemYear1918() refuses the item until then.
    co_await WaitUntil([] { return GameManager::instance->dialogueActive; });
    tapAreaS->SetTapArea(true);
    timeForYearMove = true;
}

void Year2017Control::UseItemYear1918() {
    const GameManager& game = *GameManager::instance;
    if (game.selectedItemName != kYearItem || !timeForYearMove || game.dialogueActive || pickedup) {
        return;
    }
    smartS->MasterUseItem(0);
    portalAnim->SetBool("activate", false);
    smartS->MasterEventCallBack(0);
    pickedup = true;
}

void Year2017Control::YearChangedHelper() {
    // Touches only the animation: the tap area stays off, as Awake() left it.
    portalAnim->Play(kPortalEnterState, 0, 1.0f);
}

void Year2017Control::LeavePortalHelper() {
    portalAnim->SetBool("leavePortal", true);
}

TW_REGISTER_COMPONENT(Year2017Control) {
    t.Field("portal", &Year2017Control::portal);
    t.Op("TimeForWallShift", &Year2017Control::TimeForWallShift);
    t.Op("UseItemYear1918", &Year2017Control::UseItemYear1918);
    t.Restore("YearChangedHelper", &Year2017Control::YearChangedHelper);
    t.Op("LeavePortalHelper", &Year2017Control::LeavePortalHelper);
}

}  // namespace tw
