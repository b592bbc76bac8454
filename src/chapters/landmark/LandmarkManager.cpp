#include "chapters/landmark/LandmarkManager.h"

#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "scenes/SceneFlow.h"

namespace tw {

namespace {

// In the scene's dialogue list: the chapter's closing dialogue.
constexpr int kClosingDialogue = 4;

}  // namespace

void LandmarkManager::Awake() {
    SetNextScene(SceneFlow::kBattlefield01);
    LevelManager_Base::Awake();
}

void LandmarkManager::Start() {
    StartSequence("WaitForEnd", WaitForEnd());
}

// Polls, every frame, for the chapter's closing checkpoints.
Task LandmarkManager::WaitForEnd() {
    co_await WaitForCheckpoints(1);
    co_await WaitSeconds(2.0f);
    SendMessage(gameObject(), "MasterInitiateDialogue", {OpArg(kClosingDialogue)});
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    co_await WaitSeconds(1.5f);
    SceneTransition();
}

TW_REGISTER_COMPONENT(LandmarkManager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
}

}  // namespace tw
