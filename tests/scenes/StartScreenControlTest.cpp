/*
 * Boots the real content headless with a save whose `sceneIndex` is 3, loads scenes 0 and 1, and
 * checks that tapping the start screen leads to scene 3 with the stored checkpoints intact. The
 * save is on disk before a scene loads, because the game state takes the chapter to open from it.
 * After the tap the test only steps frames and waits for the active scene to change.
 */
#include "scenes/StartScreenControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "engine/anim/Animator.h"
#include "engine/core/EngineSetup.h"
#include "platform/SaveFile.h"
#include "support/TestWorld.h"
#include "ui/CanvasManager.h"

namespace tw {
namespace {

// The real title screen after the boot scene, with a save in the middle of the hospital.
class StartScreenControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / "tw-title-test";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // Installed before the first scene loads, since the game state looks for its save in this
        // folder.
        GameServices::Install({folder_.string(), nullptr, nullptr});
        CanvasManager::ClearAllEvents();
        GameData saved;
        saved.systemInfo = {{"sceneIndex", 3}, {"language", 0}};
        saved.scenesUnlocked = {2, 3};
        saved.checkPoints = {"SceneStarted", "HSPOpeningDone"};
        SaveFile(folder_.string()).Save(saved, nullptr);
        w = std::make_unique<test::TestWorld>(TW_CONTENT_DIR);
        EngineOptions options;
        options.headless = true;
        InstallEngineSystems(w->world, options);
        w->world.LoadSceneNow(0);
        w->Frames(1);
        w->world.LoadSceneNow(1);
        w->Frames(2);
        control = w->world.FindObjectOfType<StartScreenControl>();
    }
    void TearDown() override {
        // The world goes first, while the services and the folder behind it still exist.
        w.reset();
        GameServices::Install({});
        CanvasManager::ClearAllEvents();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    std::unique_ptr<test::TestWorld> w;
    StartScreenControl* control = nullptr;
};

TEST_F(StartScreenControlTest, TitleHidesTheGameInterfaceAndItsButtonContinuesTheStoredChapter) {
    ASSERT_NE(control, nullptr);
    GameManager& gm = *GameManager::instance;
    EXPECT_TRUE(gm.genericTextActive) << "the in-game interface stays hidden on the title";
    EXPECT_EQ(gm.sceneToOpen, 3);

    control->TapToPlay();
    EXPECT_TRUE(control->anim->GetBool("pressEffect"));
    EXPECT_TRUE(gm.sceneIsChanging);
    // The limit is 20 seconds on the world's unscaled clock, which runs even at time scale 0, so a
    // change that never comes ends the loop and fails the assertion below.
    while (w->world.activeSceneIndex() != 3 && w->world.time().unscaledTime < 20.0) {
        w->Frames(1);
    }
    ASSERT_EQ(w->world.activeSceneIndex(), 3);
    EXPECT_EQ(gm.checkPoints, (std::vector<std::string>{"SceneStarted", "HSPOpeningDone"}));
    EXPECT_FALSE(gm.genericTextActive);
}

}  // namespace
}  // namespace tw
