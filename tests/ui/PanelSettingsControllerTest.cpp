/*
 * Reaches the settings panel through the pause panel and checks its tabs, volume sliders and web
 * links. The open tab is read from the Animator's bools and from which titles still take raycasts.
 * Slider results are read both from the live audio sources and from the volume map in the game
 * state, since a change has to reach both.
 */
#include "ui/PanelSettingsController.h"

#include "audio/AudioPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/FrameScene.h"
#include "ui/PanelMainMenuController.h"
#include "ui/PanelPauseController.h"

namespace tw {
namespace {

class PanelSettingsTest : public test::FrameScene {
protected:
    void SetUp() override {
        Build(LocalVideoService::Mode::None);
        settings = Tagged<PanelSettingsController>("PanelSettings");
        anim = AnimOf("PanelSettings");
        Open();
    }
    // Also used to reopen the panel after a close. The first wait outlasts the pause panel's
    // half-second guard, without which the settings choice would be ignored.
    void Open() {
        Tagged<PanelMainMenuController>("MainMenu")->DisplayPausePanel();
        Seconds(0.6f);
        Tagged<PanelPauseController>("PanelPause")->DisplaySettingsPanel();
        Seconds(0.6f);
    }
    bool Tappable(int title) { return settings->titleTexts[size_t(title)]->raycastTarget; }

    PanelSettingsController* settings = nullptr;
    Animator* anim = nullptr;
};

TEST_F(PanelSettingsTest, TabsFollowTheMenuTable) {
    struct Row {
        int menu;
        bool settings, share, credits;
        int orange;  // -1: none
    };
    // Menu 0 comes last, so its row shows that the settings page is switched back on and not
    // merely left on from opening.
    const Row rows[] = {{1, false, true, false, 1},
                        {2, false, false, true, 2},
                        {3, false, false, false, -1},
                        {0, true, false, false, 0}};
    for (const Row& row : rows) {
        settings->MenuSelect(row.menu);
        EXPECT_EQ(anim->GetBool("settings"), row.settings) << row.menu;
        EXPECT_EQ(anim->GetBool("share"), row.share) << row.menu;
        EXPECT_EQ(anim->GetBool("credits"), row.credits) << row.menu;
        for (int t = 0; t < 3; ++t) {
            // The title of the open tab takes no taps: with menu 1, titles 0 and 2 are tappable
            // and 1 is not. Menu 3 has -1, which matches no title, so all three stay tappable.
            EXPECT_EQ(Tappable(t), t != row.orange) << row.menu << " title " << t;
        }
    }
}

TEST_F(PanelSettingsTest, ReopensOnTheSettingsPageWhateverWasLeftOpen) {
    for (int leftOn : {1, 2, 3}) {
        settings->MenuSelect(leftOn);
        // Puts the how-to-play page on top of the tab as well, so the reopened panel has two
        // leftovers to clear.
        settings->DisplayHowToPlay();
        EXPECT_TRUE(anim->GetBool("howToPlay"));
        Seconds(0.3f);
        settings->CloseSettingsPanel();
        EXPECT_EQ(TimeScale(), 1.0f);
        Seconds(0.6f);
        Open();
        EXPECT_TRUE(anim->GetBool("fadeIn"));
        EXPECT_TRUE(anim->GetBool("settings")) << "left on tab " << leftOn;
        EXPECT_FALSE(anim->GetBool("share"));
        EXPECT_FALSE(anim->GetBool("credits"));
        EXPECT_FALSE(anim->GetBool("howToPlay"));
        EXPECT_FALSE(Tappable(0));
        EXPECT_TRUE(Tappable(1) && Tappable(2));
    }
}

TEST_F(PanelSettingsTest, MusicSliderSetsBothMusicChannelsAndStoresItEffectsKeepTheirs) {
    AudioPlayer& player = *AudioPlayer::instance;
    // Read before any slider moves, so the later comparison holds for whatever volume the scene
    // starts with.
    const float effects = player.sfxSource1->volume();
    settings->bgmSlider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(player.soundtrackSource->volume(), 0.3f);
    EXPECT_FLOAT_EQ(player.soundtrackSource2->volume(), 0.3f);
    EXPECT_FLOAT_EQ(player.sfxSource1->volume(), effects);
    EXPECT_FLOAT_EQ(game->volume.at("bgmVol"), 0.3f);
    settings->sfxSlider->SetValue(0.6f);
    for (AudioSource* s : {player.sysSource, player.sfxSource4, player.sfxLoopSource3}) {
        EXPECT_FLOAT_EQ(s->volume(), 0.6f);
    }
    EXPECT_FLOAT_EQ(game->volume.at("sfxVol"), 0.6f);
}

TEST_F(PanelSettingsTest, TwoLinkTapsWithinHalfASecondOpenOnlyTheFirstPage) {
    settings->TwitterLink();
    Seconds(0.3f);
    settings->VisitOurWebsite();
    // Leaves time for a second page to turn up before the opened links are counted.
    Seconds(0.5f);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("twitter"), std::string::npos);
}

}  // namespace
}  // namespace tw
