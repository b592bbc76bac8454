/*
 * Runs the march on two timers and ends it in BattleBegins(), which the live mine and the restore
 * both reach. That shared step cancels the timers, narrows the walking range, swaps the tank
 * camera for the follow camera and disables the component. Each path does its own preparation
 * first: the live one stops the walk and returns the buttons, the restore places character and
 * camera.
 */
#include "chapters/battlefield/BattlefieldOpeningMove.h"

#include <algorithm>

#include "actions/SmartUtilities.h"
#include "camera/Cam_Follow.h"
#include "camera/Cam_FollowTank.h"
#include "player/PlayerControl.h"

namespace tw {

void BattlefieldOpeningMove::Awake() {
    smartS = GetComponent<SmartUtilities>();
    playerS = GetComponent<PlayerControl>();
    playerController = FindWithTag("PlayerController");
    if (GameObject* camera = FindWithTag("MainCamera")) {
        camTankS = camera->GetComponent<Cam_FollowTank>();
        camFollowS = camera->GetComponent<Cam_Follow>();
    }
}

void BattlefieldOpeningMove::SceneStart() {
    playerS->maxPos.x = kMarchMaxX;
    if (playerController != nullptr) {
        playerController->SetActive(false);
    }
}

void BattlefieldOpeningMove::OpeningMove() {
    // Sets the limit and hides the buttons just as SceneStart() does, so the march does not depend
    // on that call having come first.
    playerS->maxPos.x = kMarchMaxX;
    if (playerController != nullptr && playerController->activeSelf()) {
        playerController->SetActive(false);
    }
    // Both delays count from this call, so he walks on 25.5 s after the dialogue.
    Invoke("StartMoving", kStartMovingSeconds);
    StartSequence("BadFeeling", BadFeeling());
}

Task BattlefieldOpeningMove::BadFeeling() {
    co_await WaitSeconds(kBadFeelingSeconds);
    smartS->MasterInitiateDialogue(kBadFeelingDialogue);
}

void BattlefieldOpeningMove::StartMoving() {
    playerS->WalkLeft();
}

void BattlefieldOpeningMove::MineExplosion() {
    // Ends the walk that StartMoving() began before the player gets the buttons.
    playerS->Idle();
    if (playerController != nullptr) {
        playerController->SetActive(true);
    }
    BattleBegins();
}

void BattlefieldOpeningMove::MineHasExploded() {
    Vec3 p = gameObject()->position();
    gameObject()->SetPosition({0.0f, p.y, 0.0f});
    if (camFollowS != nullptr) {
        // The follow keeps the distance it finds when it starts: it must find the camera on the
        // player, not where the march would have begun.
        GameObject* camera = camFollowS->gameObject();
        Vec3 c = camera->position();
        // Applies the follow's own limits to the player's x of 0: limits of -8 and 4 leave the
        // camera at 0, while limits of 2 and 9 would put it at 2.
        c.x = std::clamp(0.0f, camFollowS->minPos.x, camFollowS->maxPos.x);
        camera->SetPosition(c);
    }
    BattleBegins();
}

void BattlefieldOpeningMove::BattleBegins() {
    // The march's own calls must never come after the battle has begun.
    CancelInvoke("StartMoving");
    // A mine at 30 s, for example, would leave StartMoving() due 13.5 s later, walking him left in
    // mid-battle.
    StopSequence("BadFeeling");
    playerS->maxPos.x = kBattleMaxX;
    playerS->minPos.x = kBattleMinX;
    if (rainRippleRight != nullptr) {
        rainRippleRight->SetActive(false);
    }
    if (camTankS != nullptr) {
        // The tank camera goes off before the follow comes on, so the two never steer the camera
        // together.
        camTankS->SetEnabled(false);
    }
    if (camFollowS != nullptr) {
        camFollowS->SetEnabled(true);
    }
    SetEnabled(false);
}

TW_REGISTER_COMPONENT(BattlefieldOpeningMove) {
    t.Field("rainRippleRight", &BattlefieldOpeningMove::rainRippleRight);
    t.Op("SceneStart", &BattlefieldOpeningMove::SceneStart);
    t.Op("OpeningMove", &BattlefieldOpeningMove::OpeningMove);
    t.Op("StartMoving", &BattlefieldOpeningMove::StartMoving);
    t.Op("MineExplosion", &BattlefieldOpeningMove::MineExplosion);
    t.Restore("MineHasExploded", &BattlefieldOpeningMove::MineHasExploded);
}

}  // namespace tw
