/*
 * Runs the shared way out of a scene and the checkpoint test that can precede it. SetNextScene
 * records the destination in GameManager, and the transition itself loads the loading scene, which
 * reads that record. The destination must therefore be written before the loading scene starts.
 */
#include "scenes/LevelManager_Base.h"

#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "scenes/SceneFlow.h"
#include "scenes/SplashImageController.h"

namespace tw {

void LevelManager_Base::Awake() {
    GameManager::Required(*this);
    if (GameObject* splash = FindWithTag("SplashImage")) {
        splashS = splash->GetComponent<SplashImageController>();
    }
    mainMenuS = FindWithTag("MainMenu");
}

void LevelManager_Base::SetNextScene(int32_t scene) {
    GameManager::Required(*this).sceneToOpen = scene;
}

void LevelManager_Base::SceneChange() {
    SceneTransition();
}

void LevelManager_Base::SceneTransition() {
    // Raised before any waiting, so other code can see the change coming during the whole fade;
    // LoadingSceneManager lowers it again.
    GameManager::instance->sceneIsChanging = true;
    if (mainMenuS != nullptr) {
        SendMessage(mainMenuS, "FadeOut");
    }
    StartSequence("FadeOut", FadeOut());
}

Task LevelManager_Base::FadeOut() {
    co_await WaitRealSeconds(kFadeSeconds);
    if (AudioPlayer* audio = AudioPlayer::instance) {
        audio->ResetAllAudio();
    }
    if (splashS != nullptr) {
        splashS->FadeOut();
    }
    co_await WaitRealSeconds(kFadeSeconds);
    world().LoadScene(SceneFlow::kLoadingScene);
}

bool LevelManager_Base::CheckpointsCleared(size_t count) const {
    // Asking for more entries than the list holds gives false, so WaitForCheckpoints would go on
    // polling. A count of 0 gives true.
    if (checkpointsToClear.size() < count) {
        return false;
    }
    const GameManager& gm = *GameManager::instance;
    for (size_t i = 0; i < count; ++i) {
        if (!gm.HasCheckPoint(checkpointsToClear[i])) {
            return false;
        }
    }
    return true;
}

Task LevelManager_Base::WaitForCheckpoints(size_t count) {
    // Tested before the first wait, so checkpoints already recorded cost no frame.
    while (!CheckpointsCleared(count)) {
        co_await NextFrame{};
    }
}

TW_REGISTER_COMPONENT(LevelManager_Base) {
    // Scene managers set sceneToOpen before anything of their scene reads it.
    t.Order(-100);
    t.Field("checkpointsToClear", &LevelManager_Base::checkpointsToClear);
    t.Op("SceneTransition", &LevelManager_Base::SceneTransition);
    t.Op("SceneChange", &LevelManager_Base::SceneChange);
}

}  // namespace tw
