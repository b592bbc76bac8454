/*
 * Names the arrival scene as the next one before the base class wakes, and puts a one-second wait
 * between SceneChange() and the transition itself.
 */
#include "chapters/babyroom/Babyroom01Manager.h"

#include "scenes/SceneFlow.h"

namespace tw {

void Babyroom01Manager::Awake() {
    SetNextScene(SceneFlow::kArrival);
    LevelManager_Base::Awake();
}

void Babyroom01Manager::SceneChange() {
    StartSequence("ChangeScene", ChangeScene());
}

Task Babyroom01Manager::ChangeScene() {
    co_await WaitSeconds(1.0f);
    SceneTransition();
}

TW_REGISTER_COMPONENT(Babyroom01Manager) {
    t.Base<LevelManager_Base>();
    t.Order(-100);
}

}  // namespace tw
