/*
 * Ends the chapter by itself once the room's items are taken. Start() launches CloseChapter(),
 * which sleeps until the checkpoints are there, then records the change, plays the closing
 * dialogue and hands over to the next scene set in Awake().
 */
#include "chapters/hospital/HospitalManager.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "scenes/SceneFlow.h"

namespace tw {

namespace {

constexpr int kClosingDialogue = 2;

}  // namespace

void HospitalManager::Awake() {
    SetNextScene(SceneFlow::kBabyroom01);
    LevelManager_Base::Awake();
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
}

void HospitalManager::Start() {
    StartSequence("SceneChange", CloseChapter());
}

Task HospitalManager::CloseChapter() {
    co_await WaitForCheckpoints(2);
    // Recorded again on a continued chapter, which changes nothing: the closing still plays.
    saveS->SaveCheckPoint(CheckPoints::SceneChange);
    co_await WaitSeconds(2.0f);
    smartS->MasterInitiateDialogue(kClosingDialogue);
    // Holds the transition for as long as the dialogue stays open; the fixed second after it
    // starts only once it has closed.
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    co_await WaitSeconds(1.0f);
    SceneTransition();
}

TW_REGISTER_COMPONENT(HospitalManager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
    t.Records({CheckPoints::SceneChange});
}

}  // namespace tw
