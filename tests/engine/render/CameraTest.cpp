/*
 * Checks the conversions between window pixels, the 1920 x 1080 reference screen and world units
 * against points worked out by hand. The camera test needs a world with an object tagged
 * MainCamera and converts both ways, while the window test calls a static function and needs no
 * world.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/Window.h"
#include "support/TestWorld.h"

namespace tw {
namespace {

TEST(CameraTest, ConvertsBetweenReferenceScreenAndWorld) {
    test::TestWorld tw;
    GameObject* rig = tw.Build(R"([{"name": "Cam", "tag": "MainCamera", "position": [3, -1, -10],
                                    "components": [{"type": "Camera", "halfHeight": 4}]}])")[0];
    Camera* cam = Camera::Main(tw.world);
    ASSERT_EQ(cam, rig->GetComponent<Camera>());
    struct Case {
        Vec2 screen;
        Vec2 world;
    };
    // 1080 reference pixels span 8 units: 135 pixels per unit, y up in the world.
    const std::vector<Case> cases = {
        {{960, 540}, {3, -1}},
        {{0, 0}, {3 - 960.0f / 135, -1 + 4}},
        {{1920, 1080}, {3 + 960.0f / 135, -1 - 4}},
        {{960 + 135, 540 + 270}, {4, -3}},
    };
    for (const Case& c : cases) {
        // In the last row the point is 135 pixels right of the centre and 270 below it: (3 + 1, -1
        // - 2) = (4, -3).
        Vec2 w = cam->ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        Vec2 back = cam->WorldToScreen(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    }
    cam->SetHalfHeight(0.0f);
    EXPECT_GT(cam->halfHeight(), 0.0f) << "a zero view would divide by zero";
}

TEST(WindowTest, MapsWindowPixelsThroughTheLetterbox) {
    struct Case {
        int w;
        int h;
        Vec2 window;
        Vec2 reference;
    };
    const std::vector<Case> cases = {
        {1280, 720, {640, 360}, {960, 540}},
        // Too wide: bars left and right, 1440 x 810 view from x = 240.
        {1920, 810, {240, 0}, {0, 0}},
        {1920, 810, {1680, 810}, {1920, 1080}},
        // Too tall: bars above and below, 800 x 450 view from y = 75.
        {800, 600, {400, 75}, {960, 0}},
        {800, 600, {0, 300}, {0, 540}},
    };
    for (const Case& c : cases) {
        // In the last row 450 view pixels stand for 1080, a factor of 2.4, so window y = 300
        // becomes (300 - 75) * 2.4 = 540.
        Vec2 r = Window::WindowToReference(c.window, c.w, c.h);
        EXPECT_NEAR(r.x, c.reference.x, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.reference.y, 1e-3f) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace tw
