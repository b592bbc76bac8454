/*
 * Shakes the camera and flashes a full-screen image while the game is paused, then checks that
 * both end by themselves. The fixture creates the tagged image before the camera component that
 * drives it.
 */
#include "camera/Cam_ShakeFlash.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "support/TestWorld.h"

namespace tw {
namespace {

class ShakeFlashTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* flash = w.world.CreateObject("FlashImage");
        flash->SetTag("FlashImage");
        flashImage = flash->AddComponent<Image>();
        cameraObject = w.world.CreateObject("Main Camera");
        // An uneven start position, so that a return to the origin would be noticed.
        cameraObject->SetLocalPosition({1.25f, -0.5f, -10.0f});
        shake = cameraObject->AddComponent<Cam_ShakeFlash>();
    }

    test::TestWorld w;
    Image* flashImage = nullptr;
    GameObject* cameraObject = nullptr;
    Cam_ShakeFlash* shake = nullptr;
};

TEST_F(ShakeFlashTest, ShakeAndFlashCompleteWhilePausedAndLeaveNoTrace) {
    w.world.SetTimeScale(0.0f);
    EXPECT_FALSE(flashImage->enabled());
    shake->StartShake();
    shake->StartFlash();
    EXPECT_TRUE(flashImage->enabled());
    w.Frames(5);
    Vec3 moved = cameraObject->position();
    EXPECT_NE(moved, (Vec3{1.25f, -0.5f, -10.0f}));
    // The offset may reach 0.03 units; the rest is allowance for float rounding.
    EXPECT_LE((moved - Vec3{1.25f, -0.5f, -10.0f}).Length(), 0.03f + 1e-6f);
    // The player walking meanwhile changes nothing: the shake returns to where it started.
    cameraObject->SetLocalPosition({3.0f, 0.0f, -10.0f});
    // With the time scale at 0, this passes only if both effects count real time.
    w.Seconds(1.1f);
    EXPECT_FALSE(shake->shake);
    EXPECT_EQ(cameraObject->position(), (Vec3{1.25f, -0.5f, -10.0f}));
    EXPECT_FALSE(flashImage->enabled());
    EXPECT_EQ(shake->flashRepeatCount, 6);
}

}  // namespace
}  // namespace tw
