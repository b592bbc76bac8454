/*
 * Looks the player up once in Awake and lets the bound ResetPlayer end a walk through Idle.
 */
#include "player/PanelPlayerControlController.h"

#include "player/PlayerControl.h"

namespace tw {

void PanelPlayerControlController::Awake() {
    if (GameObject* player = FindWithTag("Player")) {
        playerS = player->GetComponent<PlayerControl>();
    }
}

void PanelPlayerControlController::ResetPlayer() {
    // A player not yet commanded has neither flag set and stays so; Idle would set idle, and
    // FixedUpdate would then zero its velocity on each step.
    if (playerS != nullptr && (playerS->walkLeft || playerS->walkRight)) {
        playerS->Idle();
    }
}

TW_REGISTER_COMPONENT(PanelPlayerControlController) {
    t.Op("ResetPlayer", &PanelPlayerControlController::ResetPlayer);
}

}  // namespace tw
