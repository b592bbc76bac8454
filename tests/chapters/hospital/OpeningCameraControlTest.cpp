/*
 * Checks the chapter's opening camera move on a small scene built in code: a pan to a target, a
 * cut to the room, then the handover to the follow camera. SetUp wires the objects and starts the
 * scene; a test then calls either StartCameraMove or OpeningSceneIsDone and steps time. Both
 * routes must end with the follow enabled and the control's own object switched off, but the
 * second gets there without the pan.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "actions/ActionScene.h"
#include "actions/Initiator_EventCallBack.h"
#include "actions/Initiator_ObjectDeactivation.h"
#include "actions/SmartUtilities.h"
#include "camera/Cam_Follow.h"
#include "chapters/hospital/OpeningCameraControl.h"
#include "core/SmartSave.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "player/PlayerControl.h"
#include "scenes/SplashImageController.h"
#include "ui/PanelMainMenuController.h"

namespace tw {
namespace {

class OpeningCameraControlTest : public test::ActionScene {
protected:
    // Objects, components and fields are all in place before Start() runs, so start-up code finds
    // the finished wiring.
    void SetUp() override {
        ActionScene::SetUp();
        GameObject* menu = Tagged("MainMenu", "MainMenu");
        menu->AddComponent<Animator>()->SetController(Controller("animations/ui/mainmenu.controller.json"));
        menu->AddComponent<PanelMainMenuController>();
        GameObject* splash = Tagged("SplashImage", "SplashImage");
        splash->AddComponent<Animator>()->SetController(Controller("animations/ui/fade.controller.json"));
        splash->AddComponent<SplashImageController>();

        GameObject* player = Tagged("Kyle", "Player");
        player->SetLocalPosition({-1.7f, -3.55f, 0.0f});
        player->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        kyle = player->AddComponent<PlayerControl>();

        GameObject* camera = Tagged("Main Camera", "MainCamera");
        camera->SetLocalPosition(OpeningCameraControl::kRoomCamera);
        cam = camera->AddComponent<Camera>();
        follow = camera->AddComponent<Cam_Follow>();
        // The pan has to move the camera alone, so the follow starts disabled and the control is
        // expected to enable it at the end.
        follow->SetEnabled(false);

        room = Child("Room");
        room->SetActive(false);
        target = Child("PanTarget");
        target->SetLocalPosition({-11.0f, -7.5f, -10.0f});

        GameObject* opening = Child("OpeningCamera");
        opening->AddComponent<Initiator_ObjectDeactivation>()->go = {room};
        // The single empty list gives the callback component an entry at index 0 that runs no
        // actions.
        opening->AddComponent<Initiator_EventCallBack>()->eventCallBacks = {ActionList{}};
        auto* smart = opening->AddComponent<SmartUtilities>();
        smart->splashImage = smart->objectDeactivation = smart->eventCallBack = true;
        opening->AddComponent<SmartSave>();
        control = opening->AddComponent<OpeningCameraControl>();
        control->camTarget = target;
        Start();
    }

    Vec3 CameraPosition() const { return cam->gameObject()->position(); }

    PlayerControl* kyle = nullptr;
    Camera* cam = nullptr;
    Cam_Follow* follow = nullptr;
    GameObject* room = nullptr;
    GameObject* target = nullptr;
    OpeningCameraControl* control = nullptr;
};

TEST_F(OpeningCameraControlTest, Pan_TakesItsDistanceOverSpeedThenOpensTheRoom) {
    control->StartCameraMove();
    EXPECT_EQ(CameraPosition(), OpeningCameraControl::kPanStart);
    Vec3 end = target->position();
    Vec3 start = OpeningCameraControl::kPanStart;
    // The duration is worked out from the control's own constants and the target, so retuning the
    // speed or the start point does not break the test.
    float distance = std::hypot(end.x - start.x, end.y - start.y, end.z - start.z);
    float seconds = distance / OpeningCameraControl::kPanSpeed;

    // This stops 0.2 s short of the arrival and the next step ends 0.2 s past it, which pins the
    // pan's length to a 0.4 s window.
    w.Seconds(seconds - 0.2f);
    EXPECT_NE(CameraPosition(), target->position());
    EXPECT_FALSE(follow->enabled());
    w.Seconds(0.4f);
    EXPECT_EQ(CameraPosition(), target->position());
    EXPECT_FALSE(room->activeSelf());

    // About 2.3 s after the arrival the camera has cut to the room, but the checkpoint must still
    // be unrecorded.
    w.Seconds(2.1f);
    EXPECT_EQ(CameraPosition(), OpeningCameraControl::kRoomCamera);
    EXPECT_TRUE(room->activeSelf());
    EXPECT_EQ(cam->backgroundColor, OpeningCameraControl::kRoomBackground);
    EXPECT_FALSE(game->HasCheckPoint(CheckPoints::HSPOpeningDone));

    w.Seconds(3.1f);
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::HSPOpeningDone));
    EXPECT_TRUE(follow->enabled());
    EXPECT_FALSE(control->gameObject()->activeSelf());
}

// The follow keeps the camera's distance from Kyle as it was when it was first enabled: taken in
// the room, a walk must leave the camera over the room, not where the pan began.
TEST_F(OpeningCameraControlTest, FollowAfterPan_KeepsTheCameraOverTheRoom) {
    control->StartCameraMove();
    // A generous wait for the whole opening; the assertion below ends the test if the follow is
    // still off, since the positions after it would mean nothing.
    w.Seconds(25.0f);
    ASSERT_TRUE(follow->enabled());
    kyle->WalkRight();
    w.Seconds(0.5f);
    kyle->Idle();
    w.Frames(2);
    // The pan ends at x -11 and y -7.5, so an x above 0 with y at 0 shows that the room's position
    // was the one kept.
    EXPECT_GT(CameraPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(CameraPosition().y, 0.0f);
}

TEST_F(OpeningCameraControlTest, Restore_OpensInTheRoomWithoutPanning) {
    control->OpeningSceneIsDone();
    w.Frames(3);
    EXPECT_EQ(CameraPosition(), OpeningCameraControl::kRoomCamera);
    EXPECT_EQ(cam->backgroundColor, OpeningCameraControl::kRoomBackground);
    EXPECT_TRUE(follow->enabled());
    EXPECT_FALSE(control->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tw
