// A chapter scene built from the real content for the frame's panel tests: the persistent state and
// sound player, the camera rig, the settings store, a hint manager with one far and one near hint,
// and the whole in-game interface with its panels. Each test gets its own data folder and its own
// device and video services; the video clip advances with the frames, as the program does it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "engine/anim/Animator.h"
#include "engine/core/EngineSetup.h"
#include "platform/DeviceServices.h"
#include "platform/LocalVideoService.h"
#include "support/TestWorld.h"
#include "ui/CanvasManager.h"

namespace tw::test {

class FrameScene : public ::testing::Test {
protected:
    void Build(LocalVideoService::Mode mode, bool online = true,
               const std::string& hintTarget = "@FarTarget") {
        CanvasManager::ClearAllEvents();
        folder_ = std::filesystem::temp_directory_path() /
                  ("tw-frame-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        video = std::make_unique<LocalVideoService>(mode);
        device.SetOffline(!online);
        device.SetBrowser([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        GameServices::Install({folder_.string(), &device, video.get()});
        world_.reset();
        world_ = std::make_unique<TestWorld>(TW_CONTENT_DIR);
        EngineOptions options;
        options.headless = true;
        InstallEngineSystems(world_->world, options);
        world_->Build(R"([
          {"prefab": "core/Persistent"},
          {"prefab": "camera/CameraRig", "components": {"Cam_Follow": {"enabled": false}}},
          {"name": "LevelManager", "tag": "LevelManager", "components": [
            {"type": "SystemSettingsManager", "tAsset_ENG": "text/en.txt", "tAsset_JPN": "text/ja.txt"},
            {"type": "TimeManager"}]},
          {"name": "DialogueManager", "tag": "DialogueManager", "components": [
            {"type": "DialogueList", "dialogueUnits": []},
            {"type": "DialogueManager", "speakerListS": "speakers/speakers.json"}]},
          {"name": "Player", "tag": "Player"},
          {"name": "FarTarget", "position": [8, 0, 0]},
          {"name": "NearTarget", "position": [0.5, 0, 0]},
          {"prefab": "ui/InGameUI", "tag": "HintManager", "addComponents": [
            {"type": "Animator", "controller": "animations/ui/hint_finger.controller.json", "updateMode": "UnscaledTime"},
            {"type": "HintList", "hintUnits": [{"targetPos": ")" +
                      hintTarget + R"(", "checkpoint": "HSPGelPickedup"}]},
            {"type": "HintManager", "hintFinger": "@InGameUI/HintFinger", "itemImage": "@InGameUI/HintFinger/HintItem"}]}
        ])");
        game = GameManager::instance;
        Seconds(1.5f);
    }
    void TearDown() override {
        world_.reset();
        GameServices::Install({});
        std::filesystem::remove_all(folder_);
    }

    // Frames of real time, with the video service ticking as the game loop does.
    void Seconds(float seconds) {
        const double end = world().time().unscaledTime + seconds - 1e-6;
        while (world().time().unscaledTime < end) {
            video->Tick(1.0f / 60.0f);
            world_->world.Step(1.0f / 60.0f);
        }
    }
    template <class T>
    T* Tagged(const std::string& tag) {
        return world().FindWithTag(tag)->GetComponent<T>();
    }
    Animator* AnimOf(const std::string& tag) { return Tagged<Animator>(tag); }
    float TimeScale() { return world().time().timeScale; }
    World& world() { return world_->world; }

    DeviceServices device;
    std::unique_ptr<LocalVideoService> video;
    std::vector<std::string> opened;
    GameManager* game = nullptr;

private:
    std::unique_ptr<TestWorld> world_;
    std::filesystem::path folder_;
};

}  // namespace tw::test
