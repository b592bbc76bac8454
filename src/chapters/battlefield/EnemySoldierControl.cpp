/*
 * Runs a figure off the scene while a timer hands the camera over. StartEnemySoldier begins both
 * the run and the timer, and a boundary, the mine or a restore switches the figure off. The
 * restore repeats the timer's camera change only where it still applies.
 */
#include "chapters/battlefield/EnemySoldierControl.h"

#include "actions/SmartUtilities.h"
#include "camera/Cam_FollowTank.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/anim/Animator.h"

namespace tw {

void EnemySoldierControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    anim = GetComponent<Animator>();
    if (GameObject* camera = FindWithTag("MainCamera")) {
        camTankS = camera->GetComponent<Cam_FollowTank>();
    }
}

void EnemySoldierControl::StartEnemySoldier() {
    smartS->MasterMoveTranslate(kRunSpeed, 0.0f);
    if (anim != nullptr) {
        anim->SetBool("run", true);
    }
    StartSequence("EnableTankCam", EnableTankCam());
}

Task EnemySoldierControl::EnableTankCam() {
    co_await WaitSeconds(kHandOverSeconds);
    // Without a tank camera the event and the checkpoint still go ahead, so the story doesn't hang
    // on it.
    if (camTankS != nullptr) {
        camTankS->SetEnabled(true);
    }
    smartS->MasterEventCallBack(0);
    saveS->SaveCheckPoint(CheckPoints::BFDEnemyGone);
}

void EnemySoldierControl::OnTriggerEnter2D(GameObject* other) {
    if (other->tag() == kBoundaryTag) {
        gameObject()->SetActive(false);
    }
}

void EnemySoldierControl::MineHasExploded() {
    gameObject()->SetActive(false);
}

void EnemySoldierControl::EnemySoldierIsGone() {
    // The mine checkpoint is tested because a later save holds both, and enabling the tank camera
    // then would take the view from the player.
    if (camTankS != nullptr && !GameManager::instance->HasCheckPoint(CheckPoints::BFDMineExploded)) {
        camTankS->SetEnabled(true);
    }
    gameObject()->SetActive(false);
}

TW_REGISTER_COMPONENT(EnemySoldierControl) {
    t.Records({CheckPoints::BFDEnemyGone});
    t.Op("StartEnemySoldier", &EnemySoldierControl::StartEnemySoldier);
    t.Op("MineHasExploded", &EnemySoldierControl::MineHasExploded);
    t.Restore("EnemySoldierIsGone", &EnemySoldierControl::EnemySoldierIsGone);
}

}  // namespace tw
