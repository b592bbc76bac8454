/*
 * Checks the helpers that move a value towards a target, SmoothDamp, MoveTowards and Lerp, for
 * what callers lean on: no overshoot, no step past the target and no fraction outside 0 to 1.
 * SmoothDamp keeps its state in the caller's velocity variable, so the tests start it at zero and
 * pass the same one to each following call.
 */
#include "engine/math/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

struct DampCase {
    float from;
    float to;
    float smoothTime;
    float dt;
};

class SmoothDampTest : public ::testing::TestWithParam<DampCase> {};

TEST_P(SmoothDampTest, ConvergesWithoutOvershoot) {
    const DampCase c = GetParam();
    float x = c.from;
    float velocity = 0.0f;
    float previousGap = std::fabs(c.to - c.from);
    for (float t = 0.0f; t < c.smoothTime * 10.0f; t += c.dt) {
        x = SmoothDamp(x, c.to, velocity, c.smoothTime, c.dt);
        float gap = std::fabs(c.to - x);
        // The gap may never grow from one frame to the next; the small allowance is for float
        // rounding.
        ASSERT_LE(gap, previousGap + 1e-5f) << "moved away at t=" << t;
        ASSERT_TRUE(c.to > c.from ? x <= c.to : x >= c.to) << "overshot at t=" << t << ": " << x;
        previousGap = gap;
    }
    // After ten smooth times a thousandth of the way may remain, for example 0.01 when going from
    // 0 to 10.
    EXPECT_NEAR(x, c.to, std::fabs(c.to - c.from) * 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmoothDampTest,
    ::testing::Values(DampCase{0, 10, 0.3f, 1.0f / 60}, DampCase{10, -4, 0.3f, 1.0f / 60},
                      DampCase{0, 1, 0.05f, 1.0f / 3},  // frame longer than the smooth time
                      DampCase{-2, 3, 1.0f, 0.02f}));

TEST(SmoothDamp, CarriesVelocityBetweenCalls) {
    float v = 0.0f;
    float x = SmoothDamp(0.0f, 10.0f, v, 0.5f, 0.1f);
    EXPECT_GT(v, 0.0f);
    float fresh = 0.0f;
    // Continuing with the carried velocity goes further than starting again from rest.
    EXPECT_GT(SmoothDamp(x, 10.0f, v, 0.5f, 0.1f), SmoothDamp(x, 10.0f, fresh, 0.5f, 0.1f));
}

TEST(SmoothDamp, PausedFrameChangesNothing) {
    // One start is away from the target and one is on it. With a frame time of 0, working out a
    // speed by dividing by it would give no usable number.
    for (float start : {0.0f, 10.0f}) {
        float v = 0.0f;
        EXPECT_EQ(SmoothDamp(start, 10.0f, v, 0.3f, 0.0f), start);
        EXPECT_EQ(v, 0.0f);
    }
}

TEST(SmoothDamp, ClampsBySpeedLimit) {
    float v = 0.0f;
    float x = 0.0f;
    // Ten steps of 0.1 s make one second, or ten smooth times, in which an unlimited call would
    // come close to 100.
    for (int i = 0; i < 10; ++i) {
        x = SmoothDamp(x, 100.0f, v, 0.1f, 0.1f, 2.0f);
    }
    EXPECT_LE(x, 2.0f + 1e-4f);  // at most 2 units a second for one second
}

TEST(SmoothDamp, VectorFormDampsEveryAxis) {
    Vec3 v;
    Vec3 p;
    for (int i = 0; i < 600; ++i) {
        p = SmoothDamp(p, Vec3{3, -2, 1}, v, 0.2f, 1.0f / 60);
    }
    EXPECT_NEAR(p.x, 3, 1e-3f);
    EXPECT_NEAR(p.y, -2, 1e-3f);
    EXPECT_NEAR(p.z, 1, 1e-3f);
}

TEST(MoveTowards, StepsByAtMostMaxDeltaAndNeverPasses) {
    struct Row {
        float current, target, maxDelta, expected;
    };
    for (Row r :
         {Row{0, 10, 3, 3}, Row{0, -10, 3, -3}, Row{9, 10, 3, 10}, Row{10, 10, 3, 10}, Row{-1, -2, 5, -2}}) {
        EXPECT_FLOAT_EQ(MoveTowards(r.current, r.target, r.maxDelta), r.expected)
            << r.current << " -> " << r.target << " by " << r.maxDelta;
    }
    // The distance is 5, so 2.5 goes half way along the straight line: the limit applies to the
    // length, not to each axis. A step of 6 is longer than the distance and lands on the target.
    EXPECT_EQ(MoveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 2.5f), (Vec3{1.5f, 2.0f, 0}));
    EXPECT_EQ(MoveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 6.0f), (Vec3{3, 4, 0}));
}

TEST(Lerp, ClampsTheFraction) {
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 7.0f), 4.0f);
    EXPECT_EQ(Lerp(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 2.0f), kWhite);
}

}  // namespace
}  // namespace tw
