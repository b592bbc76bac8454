/*
 * Follows the hint panel from the bar's hint button to the moment the game runs again. The video
 * service's mode and the network choose one of three animator flags: `fadeIn` offers a video,
 * `justShowHint` goes straight to the hint, and `noInternet` shows a message. Time stands still
 * while the panel is open. If a hint has moved the camera, time restarts only once `Cam_Hint` is
 * back in position.
 */
#include "ui/PanelHintController.h"

#include "hints/Cam_Hint.h"
#include "ui/FrameScene.h"
#include "ui/PanelMainMenuController.h"

namespace tw {
namespace {

using Mode = LocalVideoService::Mode;

class PanelHintTest : public test::FrameScene {
protected:
    // Builds a whole new scene and fetches the panel and animator from it, so pointers kept from
    // an earlier `Open` are no longer valid. It opens the panel through the bar, as a player
    // would.
    void Open(Mode mode, bool online = true, const std::string& target = "@FarTarget") {
        Build(mode, online, target);
        panel = Tagged<PanelHintController>("PanelHint");
        anim = AnimOf("PanelHint");
        Tagged<PanelMainMenuController>("MainMenu")->DisplayHintPanel();
    }
    bool CameraBack() { return Tagged<Cam_Hint>("MainCamera")->camBackInPosition; }

    PanelHintController* panel = nullptr;
    Animator* anim = nullptr;
};

TEST_F(PanelHintTest, OpensInTheFormTheServiceAndNetworkAllow) {
    struct Row {
        Mode mode;
        bool online;
        const char* form;
    };
    // A ready video wins even offline: readiness is asked first.
    const Row rows[] = {{Mode::Ready, true, "fadeIn"},
                        {Mode::Ready, false, "fadeIn"},
                        {Mode::None, true, "justShowHint"},
                        {Mode::None, false, "noInternet"}};
    for (const Row& row : rows) {
        Open(row.mode, row.online);
        EXPECT_EQ(TimeScale(), 0.0f);
        for (const char* form : {"fadeIn", "justShowHint", "noInternet"}) {
            // Compares all three flags, so a row fails if its own form is missing or if a second
            // form is on too.
            EXPECT_EQ(anim->GetBool(form), std::string(form) == row.form) << row.form << " / " << form;
        }
        // Ends this row's world while its video service still exists, since `Build` replaces the
        // service before the world. The fixture runs `TearDown` once more after the last row, so
        // it has to bear a second call.
        TearDown();
    }
}

TEST_F(PanelHintTest, WithoutVideoTheHintComesHalfASecondLaterAndClosingWaitsForTheCamera) {
    Open(Mode::None);
    Cam_Hint& camera = *Tagged<Cam_Hint>("MainCamera");
    // No movement at 0.4 s and movement at 0.6 s bracket the half-second delay.
    Seconds(0.4f);
    EXPECT_FALSE(camera.hintMove);
    Seconds(0.2f);
    EXPECT_TRUE(camera.hintMove);
    panel->CloseThisHint();
    EXPECT_FALSE(anim->GetBool("justShowHint"));
    Seconds(0.5f);
    EXPECT_EQ(TimeScale(), 0.0f) << "the far target's camera is still gliding back";
    Seconds(3.0f);
    EXPECT_TRUE(CameraBack());
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(PanelHintTest, SecondWatchTapWhileTheVideoIsRequestedDoesNothing) {
    Open(Mode::Ready);
    Seconds(0.6f);
    panel->ShowRewardedAd();
    panel->ShowRewardedAd();
    EXPECT_TRUE(video->IsShowing());
    EXPECT_TRUE(anim->GetBool("prepareForHint"));
    // Long enough for the clip to end: another test here finds the hint already moving after 5.5
    // s.
    Seconds(6.0f);
    EXPECT_FALSE(anim->GetBool("videoFailed")) << "a refused second request would report a failure";
}

TEST_F(PanelHintTest, UnfinishedVideoShowsNoHintAndLeavesTheOfferUsable) {
    // Skipping and failing must look the same to the panel: no hint, a failure notice and a button
    // that works again.
    for (Mode mode : {Mode::Skip, Mode::Fail}) {
        Open(mode);
        Seconds(0.6f);
        panel->ShowRewardedAd();
        Seconds(1.5f);
        // While `clicked` is set, a tap is ignored, so it has to be cleared for the second attempt
        // below.
        EXPECT_FALSE(panel->clicked);
        EXPECT_FALSE(anim->GetBool("prepareForHint"));
        EXPECT_TRUE(anim->GetBool("videoFailed"));
        EXPECT_TRUE(CameraBack() || !Tagged<Cam_Hint>("MainCamera")->hintMove) << "no hint was shown";
        // Try again, then decline: the close button answers and the game runs again.
        panel->ShowRewardedAd();
        EXPECT_TRUE(anim->GetBool("prepareForHint"));
        Seconds(1.5f);
        panel->CloseHintPanel();
        EXPECT_FALSE(anim->GetBool("fadeIn"));
        EXPECT_EQ(TimeScale(), 1.0f);
        TearDown();
    }
}

TEST_F(PanelHintTest, ClosingTheOfferAfterAFinishedVideoEndsTheHint) {
    Open(Mode::Ready);
    Seconds(0.6f);
    panel->ShowRewardedAd();
    Seconds(5.5f);
    EXPECT_FALSE(panel->clicked);
    EXPECT_TRUE(Tagged<Cam_Hint>("MainCamera")->hintMove);
    // The hint is already moving the camera while the offer is still up, so closing the offer has
    // to send the camera back as well. Time stays at 0 until it arrives.
    panel->CloseHintPanel();
    EXPECT_FALSE(anim->GetBool("fadeIn"));
    EXPECT_EQ(TimeScale(), 0.0f);
    Seconds(4.0f);
    EXPECT_TRUE(CameraBack()) << "the hint camera must not keep holding the view";
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(PanelHintTest, OfflineMessageClosesBackToTheGame) {
    Open(Mode::None, false);
    Seconds(0.6f);
    panel->CloseNoAds();
    EXPECT_FALSE(anim->GetBool("noInternet"));
    // No hint moved the camera here, so time restarts at once, without a wait.
    EXPECT_EQ(TimeScale(), 1.0f);
}

}  // namespace
}  // namespace tw
