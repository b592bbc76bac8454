// A fixture for game-state tests: a private data folder installed as the run's save folder, fresh
// global event lists, and a test world over tests/data/game whose persistent objects are gone
// when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "core/SystemSettingsManager.h"
#include "platform/SaveFile.h"
#include "support/TestWorld.h"
#include "ui/CanvasManager.h"

namespace tw::test {

inline std::string GameContentDir() {
    return std::string(TW_TEST_DATA_DIR) + "/game";
}

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("tw-state-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        GameServices::Install({folder_.string(), nullptr, nullptr});
        CanvasManager::ClearAllEvents();
        SystemSettingsManager::OnENG.Clear();
        SystemSettingsManager::OnJPN.Clear();
        world_ = std::make_unique<TestWorld>(GameContentDir());
    }

    void TearDown() override {
        world_.reset();
        // Later tests of other suites get the default folder, not this removed one.
        GameServices::Install(GameServices{});
        CanvasManager::ClearAllEvents();
        SystemSettingsManager::OnENG.Clear();
        SystemSettingsManager::OnJPN.Clear();
        std::filesystem::remove_all(folder_);
    }

    World& world() { return world_->world; }
    TestWorld& tw() { return *world_; }
    GameObject* Build(const std::string& json) { return world_->Build(json).front(); }

    // A GameManager as the boot scene holds it.
    GameManager* MakeGameManager() {
        return Build(R"([{"name": "GameManager", "components": [{"type": "GameManager"}]}])")
            ->GetComponent<GameManager>();
    }

    std::string SavePath() const { return (folder_ / SaveFile::kFileName).string(); }
    // What the file holds once the saves asked for so far are written, as at the end of the frame.
    static void WritePending() {
        if (GameManager::instance != nullptr) {
            GameManager::instance->WritePendingSave();
        }
    }
    bool SaveExists() const {
        WritePending();
        return std::filesystem::exists(SavePath());
    }
    GameData ReadSave() const {
        WritePending();
        GameData data;
        SaveFile(folder_.string()).Load(data);
        return data;
    }
    void WriteSave(const GameData& data) const { SaveFile(folder_.string()).Save(data, nullptr); }

    std::filesystem::path folder_;
    std::unique_ptr<TestWorld> world_;
};

}  // namespace tw::test
