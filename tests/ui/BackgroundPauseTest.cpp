// The desktop's and the phone's ways into the pause: going to the background, and the keys.
#include "ui/FrameScene.h"
#include "ui/PanelMainMenuController.h"
#include "ui/PanelPauseController.h"

namespace tw {
namespace {

class BackgroundPauseTest : public test::FrameScene {
protected:
    void SetUp() override { Build(LocalVideoService::Mode::None); }
    // Steps 0.1 s after the change of state, so that the frame loop has handled it before the
    // caller checks anything.
    void Away(bool away) {
        world().input().PushForeground(!away);
        Seconds(0.1f);
    }
    // 0.05 s is three frames: enough to handle the key, yet short enough that two keys in a row
    // fall inside the half second in which the panel ignores input.
    void Key(const char* name) {
        world().input().PushKey(name);
        Seconds(0.05f);
    }
    bool PauseShown() { return AnimOf("PanelPause")->GetBool("fadeIn"); }
};

TEST_F(BackgroundPauseTest, GoingAwayPausesAsThePauseButtonDoesAndComingBackStaysPaused) {
    Away(true);
    EXPECT_TRUE(PauseShown());
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(AnimOf("MainMenu")->GetBool("fadeOut"));
    Away(false);
    Seconds(1.0f);
    EXPECT_TRUE(PauseShown()) << "the player resumes when ready";
    EXPECT_EQ(TimeScale(), 0.0f);
}

TEST_F(BackgroundPauseTest, GoingAwayWhileTheBarReArmsAfterAResumeStillPauses) {
    Tagged<PanelMainMenuController>("MainMenu")->DisplayPausePanel();
    // Outlasts the half second in which the pause panel ignores its buttons; a `Resume` sent
    // sooner would do nothing.
    Seconds(0.6f);
    Tagged<PanelPauseController>("PanelPause")->Resume();
    // Only 0.1 s after the resume the bar's buttons are still inert, so this pause must not depend
    // on their delay.
    Seconds(0.1f);
    ASSERT_EQ(TimeScale(), 1.0f);
    Away(true);
    EXPECT_TRUE(PauseShown());
    EXPECT_EQ(TimeScale(), 0.0f);
}

// Settings has taken the place of the pause panel and time already stands still, so going away
// must not bring the pause up as well.
TEST_F(BackgroundPauseTest, GoingAwayUnderAnotherPanelLeavesThatPanelOpen) {
    Tagged<PanelMainMenuController>("MainMenu")->DisplayPausePanel();
    Seconds(0.6f);
    Tagged<PanelPauseController>("PanelPause")->DisplaySettingsPanel();
    Seconds(0.1f);
    Away(true);
    Away(false);
    EXPECT_TRUE(AnimOf("PanelSettings")->GetBool("fadeIn"));
    EXPECT_FALSE(PauseShown());
    EXPECT_EQ(TimeScale(), 0.0f);
}

TEST_F(BackgroundPauseTest, EscapeAndStartOpenAndCloseThePauseWithTheButtonsGuards) {
    // The chapter's fade-in has ended: nothing covers the bar.
    world().FindByPath("InGameUI/Canvas/Fades")->SetActive(false);
    Key("Escape");
    EXPECT_TRUE(PauseShown());
    EXPECT_EQ(TimeScale(), 0.0f);
    Key("Escape");
    EXPECT_TRUE(PauseShown()) << "the panel ignores its buttons for half a second, keys too";
    Seconds(0.6f);
    Key("Pad B");
    EXPECT_FALSE(PauseShown());
    EXPECT_EQ(TimeScale(), 1.0f);
    // Lets the bar's buttons re-arm after the return, or the next key would be ignored.
    Seconds(0.6f);
    Key("Pad Start");
    EXPECT_TRUE(PauseShown());
}

}  // namespace
}  // namespace tw
