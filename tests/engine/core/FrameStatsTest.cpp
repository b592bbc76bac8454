/*
 * Checks the frame time statistics: summaries over the whole run and over the most recent frames,
 * their split into named parts, and the record kept for each scene opening. Most tests feed
 * made-up times through BeginFrame, Add and EndFrame, in that order for each frame, and compare
 * the summaries with figures worked out from the same input. The last one lets a real world do the
 * timing and checks which frames and scenes were recorded.
 */
#include "engine/core/FrameStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace tw {
namespace {

// Closes one frame in which `part` took `ms` milliseconds.
void Frame(FrameStats& stats, FrameStats::Part part, double ms, long number) {
    stats.BeginFrame();
    // Add takes seconds, while the tests and the summaries speak in milliseconds.
    stats.Add(part, ms / 1000.0);
    stats.EndFrame(number);
}

TEST(FrameStatsTest, Percentiles_OverTheRunWithinOnePercent_RecentExactOverTheLastFrames) {
    FrameStats stats;
    const FrameStats::Part work = stats.PartNamed("work");
    // 1..1000 ms in a shuffled order; the 1000 ms frame is frame 321.
    std::vector<int> ms(1000);
    std::iota(ms.begin(), ms.end(), 1);
    // The fixed seed gives the same order on each run with the same standard library.
    std::shuffle(ms.begin(), ms.end(), std::mt19937(5));
    // Frames are numbered from 1, so index 320 is frame 321.
    std::swap(*std::find(ms.begin(), ms.end(), 1000), ms[320]);
    for (size_t i = 0; i < ms.size(); ++i) {
        Frame(stats, work, ms[i], static_cast<long>(i) + 1);
    }
    FrameSummary run = stats.Run();
    EXPECT_EQ(run.frames, 1000);
    // The run's percentiles may be off by one percent, 5 of 500 and 9.9 of 990, while worst and
    // mean are held to 0.1 ms. The mean of 1 to 1000 is 500.5.
    EXPECT_NEAR(run.medianMs, 500.0, 5.0);
    EXPECT_NEAR(run.p99Ms, 990.0, 9.9);
    EXPECT_NEAR(run.worstMs, 1000.0, 0.1);
    EXPECT_EQ(run.worstFrame, 321);
    EXPECT_NEAR(run.meanMs, 500.5, 0.1);

    // The recent window holds exactly the last frames, oldest first.
    std::vector<float> recent = stats.RecentFrameTimes();
    ASSERT_EQ(recent.size(), static_cast<size_t>(FrameStats::kRecentFrames));
    EXPECT_NEAR(recent.front(), ms[1000 - FrameStats::kRecentFrames], 0.1);
    EXPECT_NEAR(recent.back(), ms.back(), 0.1);
    std::vector<int> tail(ms.end() - FrameStats::kRecentFrames, ms.end());
    std::sort(tail.begin(), tail.end());
    FrameSummary last = stats.Recent();
    EXPECT_EQ(last.frames, FrameStats::kRecentFrames);
    // Counts from one, the median is item N / 2 of the sorted window, so index N / 2 - 1: the
    // lower of the two middle ones when N is even.
    EXPECT_NEAR(last.medianMs, tail[FrameStats::kRecentFrames / 2 - 1], 0.1);
    EXPECT_NEAR(last.worstMs, tail.back(), 0.1);
    // The position counted from the start of the run, plus one for the frame number. The times are
    // all different, so there is no tie for the worst.
    const long worstAt =
        static_cast<long>(std::max_element(ms.end() - FrameStats::kRecentFrames, ms.end()) - ms.begin()) + 1;
    EXPECT_EQ(last.worstFrame, worstAt);
}

TEST(FrameStatsTest, Parts_ShareTheFrames_EachWithItsWorst) {
    FrameStats stats;
    const FrameStats::Part a = stats.PartNamed("a");
    const FrameStats::Part b = stats.PartNamed("b");
    EXPECT_EQ(stats.PartNamed("a"), a);
    for (long i = 1; i <= 10; ++i) {
        stats.BeginFrame();
        stats.Add(a, 0.003);
        // Nine frames of 1 ms and one of 21 ms average 3 ms, the same as the other part, so only
        // the worst frame tells the two apart.
        stats.Add(b, i == 7 ? 0.021 : 0.001);
        stats.EndFrame(i);
    }
    auto find = [](const std::vector<PartSummary>& parts, const std::string& name) {
        return *std::find_if(parts.begin(), parts.end(),
                             [&](const PartSummary& p) { return p.name == name; });
    };
    for (const auto& parts : {stats.RunParts(), stats.RecentParts()}) {
        EXPECT_NEAR(find(parts, "a").meanMs, 3.0, 0.01);
        EXPECT_NEAR(find(parts, "b").meanMs, 3.0, 0.01);
        EXPECT_NEAR(find(parts, "b").worstMs, 21.0, 0.01);
        EXPECT_NEAR(find(parts, "a").share + find(parts, "b").share, 1.0, 0.01);
    }
    EXPECT_NE(stats.Report().find("b"), std::string::npos);
}

TEST(FrameStatsTest, SceneOpenings_KeepTheWorstFrameAfterTheFirst_NotTheOneLoadingTheNext) {
    FrameStats stats;
    const FrameStats::Part draw = stats.PartNamed("draw");
    const FrameStats::Part load = stats.PartNamed("load");
    // Scene 0 opens in frame 1 (a slow first frame), hitches in frame 3, and frame 5 loads scene 1.
    const double ms[] = {40, 3, 20, 2, 50, 30, 4, 1};
    for (long frame = 1; frame <= 8; ++frame) {
        stats.BeginFrame();
        stats.Add(frame == 5 ? load : draw, ms[frame - 1] / 1000.0);
        if (frame == 1 || frame == 6) {
            // An opening is reported between BeginFrame and EndFrame of the frame it belongs to,
            // here frames 1 and 6.
            stats.SceneOpened(frame == 1 ? 0 : 1, ms[frame - 1], frame);
        }
        stats.EndFrame(frame);
    }
    const auto& openings = stats.SceneOpenings();
    ASSERT_EQ(openings.size(), 2u);
    // Of frames 1 to 5 (40, 3, 20, 2, 50 ms) the first is the opening itself and the fifth loads
    // the next scene, which leaves 20 ms in frame 3 as the worst.
    EXPECT_NEAR(openings[0].worstAfterMs, 20.0, 0.01);
    EXPECT_EQ(openings[0].worstAfterFrame, 3);
    EXPECT_EQ(openings[0].worstAfterPart, draw);
    // Frame 8 is the last closed: a frame counts once the next one shows it loaded nothing.
    EXPECT_NEAR(openings[1].worstAfterMs, 4.0, 0.01);
    EXPECT_EQ(openings[1].worstAfterFrame, 7);
    // The run of spaces is part of the text: the report pads the number to a fixed width.
    EXPECT_NE(stats.Report().find("then worst   20.00 ms (frame 3, draw)"), std::string::npos);
}

TEST(FrameStatsTest, World_TimesEverySystemAndEachSceneOpening) {
    test::TestWorld tw(std::string(TW_TEST_DATA_DIR) + "/core_test");
    tw.world.LoadSceneNow(0);
    tw.Frames(2);
    tw.world.LoadScene(1);
    tw.Frames(1);  // the request; the scene loads at its end
    // Asking for a scene records nothing yet; its opening shows up with the next frame.
    EXPECT_EQ(tw.world.stats().SceneOpenings().size(), 1u);
    tw.Frames(1);
    const auto& openings = tw.world.stats().SceneOpenings();
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[0].scene, 0);
    EXPECT_EQ(openings[1].scene, 1);
    EXPECT_EQ(openings[1].frame, tw.world.time().frameCount);
    EXPECT_GT(openings[1].ms, 0.0);
    // Two frames, then one, then one: the direct load of scene 0 adds no frame to the count.
    EXPECT_EQ(tw.world.stats().Run().frames, 4);
}

}  // namespace
}  // namespace tw
