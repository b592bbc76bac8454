/*
 * Drives one camera object through four movement components and checks where the camera, or the
 * layers behind it, end up after simulated time. SetUp wires every component and its targets first
 * and calls Start() last, so starting values such as the follow offset come from the positions set
 * there. The tests then change a flag, a position or a target, let frames or seconds pass, and
 * compare positions. All four components share the one camera, so the tank and glide tests switch
 * the player follow off before they begin.
 */
#include <gtest/gtest.h>

#include "actions/ActionScene.h"
#include "camera/Cam_BgParallax.h"
#include "camera/Cam_Follow.h"
#include "camera/Cam_FollowTank.h"
#include "camera/Cam_Move.h"
#include "player/PlayerControl.h"

namespace tw {
namespace {

// The camera rig built in code: a camera object with the follow, tank follow, glide and parallax
// components (each switched on by the test that needs it), a player whose walking the test sets by
// hand, a tank, two markers and three background layers.
class CameraRigTest : public test::ActionScene {
protected:
    void SetUp() override {
        ActionScene::SetUp();
        player = Tagged("Player", "Player");
        // One unit left of the camera's x of 0, which gives the follow its offset of 1.
        player->SetLocalPosition({-1.0f, -2.6f, 0.0f});
        playerS = player->AddComponent<PlayerControl>();
        camera = Tagged("Main Camera", "MainCamera");
        camera->SetLocalPosition({0.0f, 0.0f, -10.0f});
        follow = camera->AddComponent<Cam_Follow>();
        follow->minPos = {-4.0f, 0.0f, 0.0f};
        follow->maxPos = {6.0f, 0.0f, 0.0f};
        tank = Child("Tank");
        tank->SetLocalPosition({8.0f, -2.0f, 0.0f});
        tankFollow = camera->AddComponent<Cam_FollowTank>();
        tankFollow->tankToFollow = tank;
        tankFollow->minPos = {-100.0f, 0.0f, 0.0f};
        tankFollow->maxPos = {100.0f, 0.0f, 0.0f};
        tankFollow->smoothTimeX = 0.1f;
        // Both follows act on the camera's x, so the tank follow stays off until its own test
        // swaps the two.
        tankFollow->SetEnabled(false);
        for (const char* name : {"Marker0", "Marker1"}) {
            markers.push_back(Child(name));
        }
        markers[0]->SetLocalPosition({5.0f, 1.0f, -10.0f});
        markers[1]->SetLocalPosition({-3.0f, 0.0f, -10.0f});
        glide = camera->AddComponent<Cam_Move>();
        glide->target = markers;
        glide->speed = 2.0f;
        // With a smoothing of 2 these depths give movement factors of 0, 1 and -0.5.
        for (float depth : {0.0f, 2.0f, -1.0f}) {
            GameObject* layer = Child("Layer");
            layer->SetLocalPosition({1.0f, 3.0f, depth});
            layers.push_back(layer);
        }
        parallax = camera->AddComponent<Cam_BgParallax>();
        parallax->backgrounds = layers;
        parallax->smoothing = 2.0f;
        Start();
    }
    float CameraX() const { return camera->position().x; }

    GameObject* player = nullptr;
    PlayerControl* playerS = nullptr;
    GameObject* camera = nullptr;
    Cam_Follow* follow = nullptr;
    GameObject* tank = nullptr;
    Cam_FollowTank* tankFollow = nullptr;
    std::vector<GameObject*> markers;
    Cam_Move* glide = nullptr;
    std::vector<GameObject*> layers;
    Cam_BgParallax* parallax = nullptr;
};

TEST_F(CameraRigTest, Follow_KeepsItsOffsetWhileThePlayerWalksStandsStillOtherwiseAndStaysInBounds) {
    // The player is moved by hand with both walk flags off: the position alone must not pull the
    // camera.
    player->SetLocalPosition({3.0f, -2.6f, 0.0f});
    w.Seconds(1.0f);
    EXPECT_EQ(CameraX(), 0.0f) << "a standing player never moves the camera";

    playerS->walkRight = true;
    w.Seconds(1.0f);
    EXPECT_NEAR(CameraX(), 4.0f, 0.01f);  // the player's x plus the offset of 1 taken at the start
    // 50 plus the offset would be 51, so the camera must stop at the upper bound of 6.
    player->SetLocalPosition({50.0f, -2.6f, 0.0f});
    w.Seconds(1.0f);
    EXPECT_EQ(CameraX(), 6.0f);
    playerS->walkRight = false;
    playerS->walkLeft = true;
    // On the left the target is -50 + 1 = -49, which the lower bound holds at -4.
    player->SetLocalPosition({-50.0f, -2.6f, 0.0f});
    w.Seconds(2.0f);
    EXPECT_EQ(CameraX(), -4.0f);
}

TEST_F(CameraRigTest, TankFollow_StartsWhereTheCameraIsAndCentresOnTheTankOnlyAfterSevenSeconds) {
    follow->SetEnabled(false);
    tankFollow->SetEnabled(true);
    w.Frames(2);
    EXPECT_NEAR(CameraX(), 0.0f, 0.05f) << "no jump when the tank follow starts";
    w.Seconds(3.5f);
    // The camera began 8 units left of the tank. Half of that offset is left, so it stands near 8
    // - 4 = 4.
    EXPECT_NEAR(CameraX(), 4.0f, 0.15f);  // half way through the seven seconds, half the offset left
    // Moving the tank during the approach shows that the target is read anew: 7.5 seconds in, the
    // camera must be at 10, not at 8.
    tank->SetLocalPosition({10.0f, -2.0f, 0.0f});
    w.Seconds(4.0f);
    EXPECT_NEAR(CameraX(), 10.0f, 0.01f) << "after seven seconds the camera rides on the tank";
}

TEST_F(CameraRigTest, Glide_StopsExactlyOnItsMarkerStaysThereAndCanBeRedirected) {
    follow->SetEnabled(false);
    glide->StartCameraMove(0);
    w.Seconds(1.0f);
    EXPECT_TRUE(glide->move);
    EXPECT_GT(CameraX(), 1.0f);
    // The redirect comes while the first glide is still under way, so the new marker has to
    // replace the old one in mid-move.
    glide->StartCameraMove(1);
    w.Seconds(5.0f);
    EXPECT_FALSE(glide->move);
    // An exact comparison, so a glide that ended a fraction short of its marker would fail.
    EXPECT_EQ(camera->position(), markers[1]->position());
    w.Seconds(1.0f);
    EXPECT_EQ(camera->position(), markers[1]->position());
}

TEST_F(CameraRigTest, Parallax_MovesEachLayerByItsDepthOverTheSmoothing) {
    // The camera moves by (4, 2). Layer 1 takes all of it: 1 + 4 = 5 and 3 + 2 = 5. Layer 2 takes
    // -0.5 of it: 1 - 2 = -1 and 3 - 1 = 2. The player follow is still on here, but it leaves the
    // camera alone because the player stands still.
    camera->SetLocalPosition({4.0f, 2.0f, -10.0f});
    w.Frames(1);
    EXPECT_EQ(layers[0]->position(), (Vec3{1.0f, 3.0f, 0.0f})) << "depth 0 stays put in the world";
    EXPECT_EQ(layers[1]->position(), (Vec3{5.0f, 5.0f, 2.0f}))
        << "depth = smoothing keeps its place on screen";
    EXPECT_EQ(layers[2]->position(), (Vec3{-1.0f, 2.0f, -1.0f}))
        << "a negative depth moves against the camera";
    // The shift comes from the camera's change since the last frame. Were it added again on later
    // frames, layer 1 would drift past 5.
    w.Frames(3);
    EXPECT_EQ(layers[1]->position(), (Vec3{5.0f, 5.0f, 2.0f})) << "nothing more once the camera rests";
}

}  // namespace
}  // namespace tw
