// The base of every scene manager: finds the fade image and the main menu, runs the scene
// transition, and lets a manager wait for its closing checkpoints. A chapter manager writes the
// scene that follows its chapter into GameManager.sceneToOpen when it is created, before the base
// step.
//
// The transition (SceneTransition): sets sceneIsChanging, fades the main menu out, then in real
// time: 2 s, reset all sound and fade the screen to black, 2 s, load the loading scene. It cannot be
// cancelled and runs out while the game is paused or slowed.
#pragma once

#include <vector>

#include "core/CheckPoints.h"
#include "engine/Engine.h"

namespace tw {

class SplashImageController;

class LevelManager_Base : public Component {
public:
    static constexpr float kFadeSeconds = 2.0f;

    // The fade image (tag "SplashImage") and the main menu bar (tag "MainMenu"), found when created.
    // The menu is reached through its bound operation "FadeOut".
    SplashImageController* splashS = nullptr;
    GameObject* mainMenuS = nullptr;
    // Set in the scene: what some managers wait for before ending their chapter.
    std::vector<CheckPoints> checkpointsToClear;

    // Ends the current scene (above).
    void SceneTransition();
    // The public entry that ends the chapter, bound in scenes. By default the transition itself.
    virtual void SceneChange();

    void Awake() override;

protected:
    // True once the first `count` entries of checkpointsToClear are all recorded.
    bool CheckpointsCleared(size_t count) const;
    // Polls every frame until CheckpointsCleared(count).
    Task WaitForCheckpoints(size_t count);
    // Writes `scene` into sceneToOpen; chapter managers call it first thing when created.
    void SetNextScene(int32_t scene);

private:
    Task FadeOut();
};

}  // namespace tw
