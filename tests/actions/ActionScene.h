// A chapter scene's shared objects built in code for the action and camera tests: the game state,
// the sound player's object, the interface hub (with or without hints) and the level manager.
// Objects added under `scene` start together when Start() switches it on.
#pragma once

#include <gtest/gtest.h>

#include "audio/SystemSoundControl.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/EngineSetup.h"
#include "support/TestWorld.h"
#include "ui/CanvasManager.h"

namespace tw::test {

// The animation, particle and physics systems, without a window or audio device.
inline void InstallHeadlessSystems(TestWorld& w) {
    EngineOptions options;
    options.headless = true;
    InstallEngineSystems(w.world, options);
}

class ActionScene : public ::testing::Test {
protected:
    void SetUp() override {
        InstallHeadlessSystems(w);
        CanvasManager::ClearAllEvents();
        game = w.world.CreateObject("GameManager")->AddComponent<GameManager>();
        game->checkPoints.clear();
        scene = w.world.CreateObject("Scene");
        scene->SetActive(false);
        Tagged("AudioPlayer", "AudioPlayer")->AddComponent<SystemSoundControl>();
        canvas = Tagged("Canvas", "CanvasManager")->AddComponent<CanvasManager>();
        canvas->hideHint = true;
        Tagged("LevelManager", "LevelManager")->AddComponent<TimeManager>();
    }

    GameObject* Tagged(const std::string& name, const std::string& tag, GameObject* parent = nullptr) {
        GameObject* object = w.world.CreateObject(name, parent != nullptr ? parent : scene);
        object->SetTag(tag);
        return object;
    }
    GameObject* Child(const std::string& name) { return w.world.CreateObject(name, scene); }
    Asset<AnimatorController> Controller(const std::string& path) {
        return w.world.resources().Load<AnimatorController>(path);
    }
    void Start() {
        scene->SetActive(true);
        w.Frames(1);
    }

    TestWorld w{TW_CONTENT_DIR};
    GameManager* game = nullptr;
    GameObject* scene = nullptr;
    CanvasManager* canvas = nullptr;
};

}  // namespace tw::test
