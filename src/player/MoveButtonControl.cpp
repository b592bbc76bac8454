/*
 * Turns the buttons' bound operations into calls on the PlayerControl that Awake looks up once; if
 * none was found they do nothing. The walking state lives in the player's own flags, which the two
 * stop operations read before they call Idle.
 */
#include "player/MoveButtonControl.h"

#include "player/PlayerControl.h"

namespace tw {

void MoveButtonControl::Awake() {
    if (GameObject* player = FindWithTag("Player")) {
        playerS = player->GetComponent<PlayerControl>();
    }
}

void MoveButtonControl::MoveLeft() {
    if (playerS != nullptr) {
        playerS->WalkLeft();
    }
}

void MoveButtonControl::MoveRight() {
    if (playerS != nullptr) {
        playerS->WalkRight();
    }
}

void MoveButtonControl::StopMovingLeft() {
    // WalkRight clears walkLeft, so testing the opposite flag is enough. With neither flag set,
    // Idle still runs and sets idle.
    if (playerS != nullptr && !playerS->walkRight) {
        playerS->Idle();
    }
}

void MoveButtonControl::StopMovingRight() {
    if (playerS != nullptr && !playerS->walkLeft) {
        playerS->Idle();
    }
}

TW_REGISTER_COMPONENT(MoveButtonControl) {
    t.Op("MoveLeft", &MoveButtonControl::MoveLeft);
    t.Op("MoveRight", &MoveButtonControl::MoveRight);
    t.Op("StopMovingLeft", &MoveButtonControl::StopMovingLeft);
    t.Op("StopMovingRight", &MoveButtonControl::StopMovingRight);
}

}  // namespace tw
