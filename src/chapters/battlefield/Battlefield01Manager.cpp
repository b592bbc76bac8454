#include "chapters/battlefield/Battlefield01Manager.h"

#include "scenes/SceneFlow.h"

namespace tw {

void Battlefield01Manager::Awake() {
    SetNextScene(SceneFlow::kBabyroom02);
    LevelManager_Base::Awake();
}

void Battlefield01Manager::Start() {
    StartSequence("ChangeScene", ChangeScene());
}

// Polls, every frame, for the chapter's closing checkpoints (the first three configured): a chapter
// continued with all three recorded ends again a second after it starts.
Task Battlefield01Manager::ChangeScene() {
    co_await WaitForCheckpoints(3);
    co_await WaitSeconds(1.0f);
    SceneTransition();
}

TW_REGISTER_COMPONENT(Battlefield01Manager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
}

}  // namespace tw
