/*
 * Takes the camera to a close-up of a marker and back, checking the timing and the exact end
 * positions. StartFocus sets the zoom mode and waits before the glide; focus is true during the
 * glide in, and EndFocus starts the way back, after which the mode is cleared.
 */
#include "camera/Cam_Zoom.h"

#include <gtest/gtest.h>

#include "actions/ActionScene.h"
#include "camera/Cam_Follow.h"
#include "engine/render/Camera.h"
#include "player/PlayerControl.h"

namespace tw {
namespace {

class CamZoomTest : public test::ActionScene {
protected:
    void SetUp() override {
        ActionScene::SetUp();
        GameObject* cameraObject = Tagged("Main Camera", "MainCamera");
        cameraObject->SetLocalPosition(kStart);
        camera = cameraObject->AddComponent<Camera>();
        GameObject* marker = Child("Marker");
        marker->SetLocalPosition({4.0f, 1.5f, -10.0f});
        zoom = cameraObject->AddComponent<Cam_Zoom>();
        zoom->targetObject = {marker};
        // Starts the scene last, once the camera, the marker and the target list are ready.
        Start();
    }

    static constexpr Vec3 kStart{0.3f, 0.1f, -10.0f};
    Camera* camera = nullptr;
    Cam_Zoom* zoom = nullptr;
};

TEST_F(CamZoomTest, CloseUpWaitsForTheOpeningZoomAndReturnsExactlyToItsStart) {
    game->camIsInitialZooming = true;
    zoom->StartFocus(0);
    EXPECT_TRUE(game->camZoomOn);
    // The opening zoom holds the close-up back for as long as its flag is set, well beyond the
    // usual wait.
    w.Seconds(3.0f);
    EXPECT_FALSE(zoom->focus);
    EXPECT_EQ(camera->gameObject()->position(), kStart);
    game->camIsInitialZooming = false;
    w.Seconds(1.05f);
    EXPECT_TRUE(zoom->focus);
    w.Seconds(1.6f);
    EXPECT_EQ(camera->gameObject()->position(), (Vec3{4.0f, 1.5f, -10.0f}));
    EXPECT_EQ(camera->halfHeight(), 3.8f);

    zoom->EndFocus();
    // The way back takes about 1.5 s: the mode is still on at 1.45 s and off at 1.55 s.
    w.Seconds(1.45f);
    EXPECT_TRUE(game->camZoomOn);
    w.Seconds(0.1f);
    EXPECT_FALSE(game->camZoomOn);
    EXPECT_EQ(camera->gameObject()->position(), kStart);
    EXPECT_EQ(camera->halfHeight(), 5.0f);
}

TEST_F(CamZoomTest, GlidesKeepRealTimeInSlowMotion) {
    w.world.SetTimeScale(0.2f);
    zoom->StartFocus(0);
    // The wait before the glide follows game time, 5.1 x 0.2 = 1.02 s. The glide does not: in game
    // time the 1.55 s below would be just 0.31 s, too short to finish.
    w.Seconds(5.1f);
    ASSERT_TRUE(zoom->focus);
    w.Seconds(1.55f);
    EXPECT_FALSE(zoom->focus);
    EXPECT_EQ(camera->halfHeight(), 3.8f);
}

TEST_F(CamZoomTest, EndedBeforeItsGlideBegins_LeavesZoomModeAndTheCameraAsTheyWere) {
    zoom->StartFocus(0);
    w.Seconds(0.5f);
    zoom->EndFocus();
    EXPECT_FALSE(game->camZoomOn);
    // Time enough for the cancelled glide to show itself if it were still pending.
    w.Seconds(3.0f);
    EXPECT_FALSE(game->camZoomOn);
    EXPECT_FALSE(zoom->focus);
    EXPECT_FALSE(zoom->unfocus);
    EXPECT_EQ(camera->gameObject()->position(), kStart);
    EXPECT_EQ(camera->halfHeight(), 5.0f);
}

TEST_F(CamZoomTest, FollowSwitchedOffByTheScene_StaysOffAfterACloseUp) {
    Tagged("Player", "Player")->AddComponent<PlayerControl>();
    auto* follow = camera->gameObject()->AddComponent<Cam_Follow>();
    follow->SetEnabled(false);
    zoom->followCam = true;
    zoom->followCamS = follow;
    zoom->StartFocus(0);
    // Covers the wait of about 1 s and the glide of about 1.5 s, so the close-up is complete
    // before it ends.
    w.Seconds(2.7f);
    zoom->EndFocus();
    w.Seconds(1.6f);
    EXPECT_FALSE(game->camZoomOn);
    // The zoom must restore the state it found, not simply switch the follow on.
    EXPECT_FALSE(follow->enabled());
}

}  // namespace
}  // namespace tw
