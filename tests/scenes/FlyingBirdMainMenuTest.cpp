/*
 * Flies the main menu bird in small worlds with eight different seeds and checks its waiting time,
 * height and distance.
 */
#include "scenes/FlyingBirdMainMenu.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace tw {
namespace {

TEST(FlyingBirdMainMenu, EachFlightStartsAfterTenToThirtySecondsAndCoversTwentyFiveToThirtyThreeUnits) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        World world(WorldConfig{TW_TEST_DATA_DIR, seed});
        GameObject* bird = world.CreateObject("Bird");
        bird->SetPosition({-20.0f, 2.0f, 0.0f});
        auto* fly = bird->AddComponent<FlyingBirdMainMenu>();
        // A speed other than zero marks the start of the flight; the 40 second cap ends the loop
        // if none comes.
        while (fly->moveSpeed == 0.0f && world.time().time < 40.0) {
            world.Step(1.0f / 50.0f);
        }
        const double started = world.time().time;
        EXPECT_GE(started, 10.0) << seed;
        EXPECT_LE(started, 30.1) << seed;
        EXPECT_GE(fly->startPos.y, 0.0f);
        EXPECT_LE(fly->startPos.y, FlyingBirdMainMenu::kMaxHeight);
        while (world.time().time < started + FlyingBirdMainMenu::kFlightSeconds + 0.1) {
            world.Step(1.0f / 50.0f);
        }
        EXPECT_EQ(fly->moveSpeed, 0.0f);
        // The distance counts from kStartX, not from the -20 set above, and the bounds leave half
        // a unit of slack.
        const float flown = bird->position().x - FlyingBirdMainMenu::kStartX;
        EXPECT_GE(flown, 24.5f) << seed;
        EXPECT_LE(flown, 33.5f) << seed;
    }
}

}  // namespace
}  // namespace tw
