#include "core/TimeManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameTestSupport.h"

namespace tw::test {
namespace {

class TimeManagerTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        gm = MakeGameManager();
        Build(R"([{"name": "Canvas", "tag": "CanvasManager", "components": [{"type": "CanvasManager"}]}])");
        timeS =
            Build(
                R"([{"name": "LevelManager", "tag": "LevelManager", "components": [{"type": "TimeManager"}]}])")
                ->GetComponent<TimeManager>();
    }
    float Scale() { return world().time().timeScale; }
    GameManager* gm = nullptr;
    TimeManager* timeS = nullptr;
};

TEST_F(TimeManagerTest, SlowMotion_IsAnnouncedAtOnceAndSlowsAfterOneSecondOfGameTime) {
    timeS->StartSlowMotion();
    EXPECT_TRUE(gm->slowMotionOn);
    tw().Seconds(0.9f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    tw().Seconds(0.2f);
    EXPECT_FLOAT_EQ(Scale(), 0.2f);
}

TEST_F(TimeManagerTest, PauseDuringSlowMotion_ResumesAtSlowMotion) {
    timeS->StartSlowMotion();
    tw().Seconds(1.1f);
    timeS->SetTimeScaleZero();
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    // The hint panel pausing again over the pause panel must not lose the scale to come back to.
    timeS->SetTimeScaleZero();
    timeS->SetTimeScaleBack();
    EXPECT_FLOAT_EQ(Scale(), 0.2f);
}

TEST_F(TimeManagerTest, SlowMotionEndingWhilePaused_StaysPausedAndResumesAtNormalSpeed) {
    timeS->StartSlowMotion();
    tw().Seconds(1.1f);
    timeS->EndSlowMotion();
    timeS->SetTimeScaleZero();
    tw().Seconds(1.1f);

    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(gm->slowMotionOn);
    timeS->SetTimeScaleBack();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(TimeManagerTest, SlowMotionEnd_WaitsOneSecondOfRealTimeAtTheSlowedScale) {
    timeS->StartSlowMotion();
    tw().Seconds(1.1f);
    timeS->EndSlowMotion();
    tw().Seconds(0.9f);
    EXPECT_FLOAT_EQ(Scale(), 0.2f);
    EXPECT_TRUE(gm->slowMotionOn);
    tw().Seconds(0.2f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(gm->slowMotionOn);
}

// An end asked for while the start still waits must win: whether the start's game-time wait would
// have run out later by itself, or only after a pause during which the end's real-time wait ran.
TEST_F(TimeManagerTest, EndBeforeTheSlowingStarts_CancelsItAndTheScaleStaysNormal) {
    for (bool pausedBetween : {false, true}) {
        SCOPED_TRACE(pausedBetween ? "paused between" : "straight on");
        timeS->StartSlowMotion();
        tw().Seconds(0.5f);
        timeS->EndSlowMotion();
        if (pausedBetween) {
            timeS->SetTimeScaleZero();
            tw().Seconds(1.5f);
            timeS->SetTimeScaleBack();
        }
        float slowest = Scale();
        for (int frame = 0; frame < 120; ++frame) {
            tw().Frames(1);
            slowest = std::min(slowest, Scale());
        }
        EXPECT_FLOAT_EQ(slowest, 1.0f);
        EXPECT_FALSE(gm->slowMotionOn);
    }
}

}  // namespace
}  // namespace tw::test
