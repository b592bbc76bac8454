/*
 * Opens the pause panel through the main menu controller and checks how it takes choices. Game
 * time stands still while the panel is up, so a time scale of 0 means that no choice has resumed
 * play. The tests step time by hand to land just before or after the half-second input guard.
 */
#include "ui/PanelPauseController.h"

#include "ui/FrameScene.h"
#include "ui/PanelMainMenuController.h"

namespace tw {
namespace {

class PanelPauseTest : public test::FrameScene {
protected:
    void SetUp() override {
        Build(LocalVideoService::Mode::None);
        pause = Tagged<PanelPauseController>("PanelPause");
        Tagged<PanelMainMenuController>("MainMenu")->DisplayPausePanel();
    }
    PanelPauseController* pause = nullptr;
};

TEST_F(PanelPauseTest, IgnoresChoicesForHalfASecondThenTakesExactlyOne) {
    // No time has passed since the panel opened, so this choice must be dropped.
    pause->Resume();
    EXPECT_EQ(TimeScale(), 0.0f);
    Seconds(0.55f);
    pause->DisplaySettingsPanel();
    pause->Resume();
    EXPECT_EQ(TimeScale(), 0.0f) << "the settings choice was taken first";
    EXPECT_TRUE(AnimOf("PanelSettings")->GetBool("fadeIn"));
    EXPECT_FALSE(AnimOf("PanelPause")->GetBool("fadeIn"));
}

TEST_F(PanelPauseTest, ToTheTitleKeepsTheChapterAndGoesThroughTheLoadingScene) {
    game->RecordCheckPoint(CheckPoints::HSPGelPickedup);
    Seconds(0.55f);
    pause->ToTitleScreen();
    Seconds(1.9f);
    // No numbered scene is active 1.9 s after the choice.
    EXPECT_EQ(world().activeSceneIndex(), -1);
    Seconds(3.0f);
    EXPECT_EQ(world().activeSceneIndex(), 1);
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::HSPGelPickedup));
}

}  // namespace
}  // namespace tw
