/*
 * Tests the controls of the developer overlay: the key that swaps the panel for the tab, the
 * screenshots and the language switch. The fixture loads the boot scene, adds the overlay's prefab
 * and runs two frames before the tests begin. They work the overlay by a pushed key or a direct
 * call, then look at its parts, the data folder or GameManager.
 */
#include "devtools/DevOverlay.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "engine/core/EngineSetup.h"
#include "engine/ui/Text.h"
#include "platform/DeviceServices.h"
#include "support/TestWorld.h"
#include "ui/CanvasManager.h"

namespace tw::test {
namespace {

// The overlay as --dev makes it, over the real boot scene.
class DevOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        CanvasManager::ClearAllEvents();
        data_ =
            std::filesystem::temp_directory_path() /
            ("tw-overlay-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Starting from an empty folder is what lets the screenshot test expect the numbers 0001
        // and 0002.
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        GameServices::Install({data_.string(), &device_, nullptr});
        world_ = std::make_unique<TestWorld>(TW_CONTENT_DIR);
        EngineOptions options;
        options.headless = true;
        InstallEngineSystems(world(), options);
        world().LoadSceneNow(0);
        world().Instantiate(Node::Parse(R"([{"prefab": "dev/DevOverlay"}])", "test"), "test");
        world_->Frames(2);
        overlay = DevOverlay::instance;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(overlay, nullptr);
    }
    void TearDown() override {
        // The pointer in overlay is not valid from here on, as its object goes with the world.
        world_.reset();
        GameServices::Install({});
        std::filesystem::remove_all(data_);
    }
    World& world() { return world_->world; }

    DeviceServices device_;
    std::filesystem::path data_;
    std::unique_ptr<TestWorld> world_;
    DevOverlay* overlay = nullptr;
};

TEST_F(DevOverlayTest, TheToggleKey_HidesThePanelForTheTabAndBack) {
    EXPECT_TRUE(overlay->shown());
    EXPECT_FALSE(overlay->tab->activeSelf());
    // A pushed key takes effect in the next frame, hence the frame before each check.
    world().input().PushKey(DevOverlay::kToggleKey);
    world_->Frames(1);
    EXPECT_FALSE(overlay->shown());
    EXPECT_TRUE(overlay->tab->activeSelf());
    world().input().PushKey(DevOverlay::kToggleKey);
    world_->Frames(1);
    EXPECT_TRUE(overlay->shown());
}

TEST_F(DevOverlayTest, Screenshots_GoIntoTheDataFolderUnderNewNames) {
    overlay->TakeScreenshot();
    // Taken with no frame in between: the second picture needs a number of its own and must not
    // overwrite the first.
    overlay->TakeScreenshot();
    const auto folder = data_ / "screenshots";
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "timewalk-0001.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "timewalk-0002.png"));
    // The size shows that a real picture is written even in a headless world, not an empty file.
    EXPECT_GT(std::filesystem::file_size(folder / "timewalk-0002.png"), 1000u);
    EXPECT_NE(overlay->statusText->text().find((folder / "timewalk-0002.png").string()), std::string::npos)
        << overlay->statusText->text();
}

TEST_F(DevOverlayTest, TheLanguageSwitch_IsStoredAndTheLabelsFollow) {
    auto* title = world().FindByPath("DevOverlay/Panel/Title")->GetComponent<Text>();
    EXPECT_EQ(title->text(), "Developer tools");
    overlay->SwitchLanguage();
    // The labels are checked one frame after the switch, which gives them time to follow.
    world_->Frames(1);
    EXPECT_TRUE(GameManager::instance->IsJapanese());
    EXPECT_EQ(title->text(), "開発ツール");
    // The font has to change along with the text, since the Japanese title needs one that has its
    // characters.
    EXPECT_EQ(title->font, "cjk");
    overlay->SwitchLanguage();
    world_->Frames(1);
    EXPECT_FALSE(GameManager::instance->IsJapanese());
    EXPECT_EQ(title->text(), "Developer tools");
}

}  // namespace
}  // namespace tw::test
