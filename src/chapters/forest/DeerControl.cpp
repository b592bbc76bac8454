/*
 * Makes the deer bolt to the left and then removes it; the restore skips the run and removes it
 * straight away.
 */
#include "chapters/forest/DeerControl.h"

#include "actions/SmartUtilities.h"

namespace tw {

void DeerControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void DeerControl::StartRunning() {
    StartSequence("RunAway", RunAway());
}

Task DeerControl::RunAway() {
    smartS->MasterPlayAnimationBool("deerRun", true);
    smartS->MasterMoveTranslate(-kRunSpeed, 0.0f);
    // At 4 units a second the deer is 32 units further left when this wait ends.
    co_await WaitSeconds(kGoneSeconds);
    gameObject()->SetActive(false);
}

void DeerControl::MatchIsPickedup() {
    gameObject()->SetActive(false);
}

TW_REGISTER_COMPONENT(DeerControl) {
    t.Op("StartRunning", &DeerControl::StartRunning);
    t.Restore("MatchIsPickedup", &DeerControl::MatchIsPickedup);
}

}  // namespace tw
