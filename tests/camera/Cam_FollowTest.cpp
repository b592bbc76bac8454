#include "camera/Cam_Follow.h"

#include <gtest/gtest.h>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/PlayerControl.h"
#include "support/TestWorld.h"

namespace tw {
namespace {

// The follow switched on where the camera stands: by default it keeps the distance it finds; a
// centred one keeps the player in the middle, the camera catching up once he walks (and not before).
TEST(Cam_FollowTest, CentredFollowCatchesUpWithThePlayerOnlyOnceHeWalks) {
    for (bool centred : {false, true}) {
        SCOPED_TRACE(centred ? "centred" : "keeps its distance");
        test::TestWorld w;
        w.world.AddSystem<PhysicsSystem>(w.world);
        GameObject* player = w.world.CreateObject("Kyle");
        player->SetTag("Player");
        player->SetLocalPosition({-7.0f, -2.6f, 0.0f});
        player->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* walker = player->AddComponent<PlayerControl>();
        GameObject* camera = w.world.CreateObject("Main Camera");
        camera->SetLocalPosition({-9.5f, 0.0f, -10.0f});
        auto* follow = camera->AddComponent<Cam_Follow>();
        follow->SetEnabled(false);
        follow->centred = centred;
        w.Frames(1);
        follow->SetEnabled(true);
        w.Seconds(1.0f);
        EXPECT_FLOAT_EQ(camera->position().x, -9.5f);

        walker->WalkRight();
        w.Seconds(1.0f);
        EXPECT_GT(player->position().x, -4.0f);
        // Behind him by the smoothing's lag only.
        const float expected = player->position().x + (centred ? 0.0f : -2.5f);
        EXPECT_NEAR(camera->position().x, expected, 0.6f);
    }
}

}  // namespace
}  // namespace tw
