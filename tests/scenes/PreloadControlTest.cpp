/*
 * Boots the real first scene on an empty data folder and follows it through the language choice,
 * the disclaimer and the headphones notice to the title. Boot prepares the folder, the device
 * language and the services before it creates the world, since the scene uses them as it starts.
 * The tests then let time pass or call the click methods directly, and read the animator flags and
 * the active scene.
 */
#include "scenes/PreloadControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "engine/anim/Animator.h"
#include "engine/core/EngineSetup.h"
#include "engine/ui/Image.h"
#include "platform/DeviceServices.h"
#include "support/TestWorld.h"
#include "ui/CanvasManager.h"

namespace tw {
namespace {

// The real boot scene on a fresh data folder.
class PreloadTest : public ::testing::Test {
protected:
    // Can run several times in one test if TearDown is called in between. The folder name depends
    // only on the test, so it is emptied first.
    void Boot(int32_t deviceLanguage, std::vector<int32_t> unlocked = {}) {
        CanvasManager::ClearAllEvents();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("tw-boot-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        device.SetLanguageOverride(deviceLanguage);
        GameServices::Install({folder_.string(), &device, nullptr});
        // A separate world saves the unlocked chapters through a GameManager. It is gone at the
        // end of the block, before the boot scene's world is made, so the list reaches that scene
        // through the save alone.
        if (!unlocked.empty()) {
            test::TestWorld seed{TW_CONTENT_DIR};
            auto* gm = seed.world.CreateObject("GameManager")->AddComponent<GameManager>();
            gm->scenesUnlocked = unlocked;
            gm->Save();
        }
        w = std::make_unique<test::TestWorld>(TW_CONTENT_DIR);
        EngineOptions options;
        options.headless = true;
        InstallEngineSystems(w->world, options);
        w->world.LoadSceneNow(0);
        w->Frames(1);
        preload = w->world.FindObjectOfType<PreloadControl>();
    }
    void TearDown() override {
        // The world goes first, while the services and the folder its objects may use still exist.
        w.reset();
        GameServices::Install({});
        std::filesystem::remove_all(folder_);
    }
    // An active button that takes no taps does not count as shown.
    bool ButtonsShown() { return preload->eng->gameObject()->activeSelf() && preload->eng->raycastTarget; }

    DeviceServices device;
    std::unique_ptr<test::TestWorld> w;
    PreloadControl* preload = nullptr;
    std::filesystem::path folder_;
};

TEST_F(PreloadTest, WritesTheFourDefaultsToTheSaveFileInTheFirstFrame) {
    Boot(DeviceServices::kEnglish);
    GameManager& gm = *GameManager::instance;
    ASSERT_EQ(gm.savesCommitted(), 1u);
    gm.WritePendingSave();
    ASSERT_TRUE(std::filesystem::exists(gm.SavePath()));
    // Emptying both maps makes sure that the sizes checked below come from the file.
    gm.systemInfo.clear();
    gm.volume.clear();
    gm.Load();
    EXPECT_EQ(gm.systemInfo.size(), 2u);
    EXPECT_EQ(gm.volume.size(), 2u);
}

TEST_F(PreloadTest, LanguageChoiceOnlyOnAJapaneseDeviceBeforeTheFirstChapter) {
    struct Row {
        int32_t device;
        std::vector<int32_t> unlocked;
        bool shown;
    };
    // The last row shows that unlocked chapters hide the choice even on a Japanese device.
    const Row rows[] = {{DeviceServices::kEnglish, {}, false},
                        {DeviceServices::kJapanese, {}, true},
                        {DeviceServices::kJapanese, {2, 3}, false}};
    for (const Row& row : rows) {
        Boot(row.device, row.unlocked);
        w->Seconds(1.0f);
        EXPECT_EQ(ButtonsShown(), row.shown) << row.device << " " << row.unlocked.size();
        EXPECT_EQ(preload->anim->GetBool("disclaimer"), !row.shown);
        // Ends this row's world before the next Boot. The test framework calls TearDown once more
        // at the end, when the world pointer is already empty.
        TearDown();
    }
}

TEST_F(PreloadTest, TheChoiceSwitchesOnceAndIsStoredBeforeTheDisclaimer) {
    Boot(DeviceServices::kJapanese);
    // The wait is well past the 17.7 seconds in which an untouched boot without the choice reaches
    // the title.
    w->Seconds(30.0f);
    EXPECT_EQ(w->world.activeSceneIndex(), 0) << "the choice has no timeout";
    preload->SwitchToJapanese();
    // The second tap comes after the choice is made and must not change it.
    preload->SwitchToEnglish();
    EXPECT_TRUE(GameManager::instance->IsJapanese());
    EXPECT_FALSE(preload->anim->GetBool("disclaimer"));
    w->Seconds(0.7f);
    EXPECT_TRUE(preload->anim->GetBool("disclaimer"));
    EXPECT_FALSE(preload->eng->gameObject()->activeSelf());
}

TEST_F(PreloadTest, WithoutTapsTheTitleLoadsAfterSeventeenAndAHalfSeconds) {
    Boot(DeviceServices::kEnglish);
    w->Seconds(17.5f);
    EXPECT_EQ(w->world.activeSceneIndex(), 0);
    // Together with the wait before, this puts the change of scene between 17.5 and 17.7 seconds.
    w->Seconds(0.2f);
    EXPECT_EQ(w->world.activeSceneIndex(), 1);
}

TEST_F(PreloadTest, ATapEndsANoticeAtOnceAndItsTimeoutLaterDoesNothing) {
    Boot(DeviceServices::kEnglish);
    w->Seconds(1.0f);
    preload->ClickOnDisclaimer();
    EXPECT_FALSE(preload->anim->GetBool("disclaimer"));
    // The disclaimer's own timeout runs out during this wait, although the tap has already ended
    // that notice.
    w->Seconds(7.0f);
    EXPECT_FALSE(preload->headphonesClicked)
        << "the disclaimer's timeout must not skip the headphones notice";
    preload->ClickOnHeadphones();
    // A double tap must still lead to a single, normal change to the title.
    preload->ClickOnHeadphones();
    EXPECT_TRUE(preload->anim->GetBool("sceneChange"));
    w->Seconds(2.1f);
    EXPECT_EQ(w->world.activeSceneIndex(), 1);
}

}  // namespace
}  // namespace tw
