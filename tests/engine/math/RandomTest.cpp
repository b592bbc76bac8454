/*
 * Checks a seeded random generator: equal seeds repeat the same draws, ranges keep to their ends,
 * and points in the disc are spread evenly. The fixed seeds make the statistical checks
 * repeatable.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace tw {
namespace {

constexpr int kDraws = 20000;

TEST(Random, SameSeedSameSequence) {
    Random a(42);
    Random b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
    // Seeding a used generator must wipe its earlier draws, leaving it equal to a new one.
    a.Seed(7);
    Random c(7);
    EXPECT_EQ(a.Range(0, 1 << 30), c.Range(0, 1 << 30));
}

TEST(Random, RealRangeStaysWithinBothEnds) {
    Random r(1);
    float lo = 1.0f;
    float hi = 0.0f;
    for (int i = 0; i < kDraws; ++i) {
        float v = r.Range(0.5f, 2.0f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 2.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.51f);
    EXPECT_GT(hi, 1.99f);
    EXPECT_EQ(r.Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, IntegerRangeExcludesUpperEnd) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        seen.insert(r.Range(-2, 3));
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty range, and even a reversed one, returns the lower end.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 4), 5);
}

TEST(Random, InsideUnitCircleFillsTheDisc) {
    Random r(1);
    int quadrants[4] = {};
    int inner = 0;
    for (int i = 0; i < kDraws; ++i) {
        Vec2 p = r.InsideUnitCircle();
        ASSERT_LE(p.Length(), 1.0f + 1e-6f);
        // The index adds 1 for the right half and 2 for the upper half, giving 0 to 3.
        quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)]++;
        inner += p.Length() < 0.5f ? 1 : 0;
    }
    for (int q : quadrants) {
        // Expects 5000 points in each quadrant, give or take 1000.
        EXPECT_NEAR(q, kDraws / 4, kDraws / 20);
    }
    // Uniform over the area: a quarter of the points fall within half the radius.
    EXPECT_NEAR(inner, kDraws / 4, kDraws / 20);
}

}  // namespace
}  // namespace tw
