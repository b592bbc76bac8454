/*
 * Drives a LocalVideoService through Tick with chosen time steps, so five seconds of video pass
 * without waiting. The tests hand Show a callback that records or counts results, and then check
 * when a result arrives, how often, and what the service says of itself before and after. Results
 * of a running video or a refused request come out of Tick, so a test must tick before it expects
 * one; Skip is the exception.
 */
#include "platform/LocalVideoService.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

constexpr const char* kPlacement = "rewardedVideo";

struct ModeCase {
    const char* option;
    bool ready;
    VideoResult result;
    float secondsUntilResult;  // of real time ticked at 60 frames a second
};

TEST(LocalVideoServiceTest, EachModeReportsItsResultAfterItsTime) {
    const ModeCase cases[] = {
        {"ready", true, VideoResult::Finished, 5.0f},
        {"skip", true, VideoResult::Skipped, 1.0f},
        {"fail", true, VideoResult::Failed, 0.0f},
        {"none", false, VideoResult::Failed, 0.0f},
    };
    // The failing modes still need one tick: played is then 1/60, about 0.017, against an expected
    // 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const auto mode = LocalVideoService::ParseMode(c.option);
        ASSERT_TRUE(mode);
        LocalVideoService service(*mode);
        EXPECT_EQ(service.IsReady(kPlacement), c.ready);
        std::vector<VideoResult> results;
        service.Show(kPlacement, [&](VideoResult r) { results.push_back(r); });
        EXPECT_TRUE(results.empty()) << "a result arrived inside Show";
        float played = 0.0f;
        // The ten second cap ends the loop when no result comes, so the size check below fails
        // instead of the test hanging.
        while (results.empty() && played < 10.0f) {
            service.Tick(1.0f / 60.0f);
            played += 1.0f / 60.0f;
        }
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.result);
        // Two frames of slack cover the tick that delivers the result and the rounding from adding
        // 1/60 up to 300 times.
        EXPECT_NEAR(played, c.secondsUntilResult, 2.0f / 60.0f);
        EXPECT_FALSE(service.IsShowing());
        // Another 600 ticks, ten seconds, leave time for a wrongly repeated result to show up.
        for (int i = 0; i < 600; ++i) {
            service.Tick(1.0f / 60.0f);
        }
        EXPECT_EQ(results.size(), 1u) << "a result arrived twice";
    }
    EXPECT_FALSE(LocalVideoService::ParseMode("always"));
}

TEST(LocalVideoServiceTest, CountdownAndSkipButton) {
    LocalVideoService service(LocalVideoService::Mode::Ready);
    std::vector<VideoResult> results;
    service.Show(kPlacement, [&](VideoResult r) { results.push_back(r); });
    EXPECT_TRUE(service.IsShowing());
    EXPECT_FALSE(service.IsReady(kPlacement));
    // Two of five seconds in one step: 3 are left and progress is 2 / 5 = 0.4.
    service.Tick(2.0f);
    EXPECT_FLOAT_EQ(service.SecondsLeft(), 3.0f);
    EXPECT_FLOAT_EQ(service.Progress(), 0.4f);
    // Skip calls back before it returns, with no further Tick, and frees the service for the next
    // video.
    service.Skip();
    EXPECT_EQ(results, std::vector<VideoResult>{VideoResult::Skipped});
    EXPECT_FALSE(service.IsShowing());
    EXPECT_TRUE(service.IsReady(kPlacement));
}

TEST(LocalVideoServiceTest, SecondRequestFailsWithoutDisturbingTheVideoOnScreen) {
    LocalVideoService service(LocalVideoService::Mode::Ready);
    std::vector<VideoResult> first, second;
    service.Show(kPlacement, [&](VideoResult r) { first.push_back(r); });
    service.Show(kPlacement, [&](VideoResult r) { second.push_back(r); });
    EXPECT_TRUE(second.empty());
    // Half a second is enough to deliver the refusal of the second request, while the first video
    // plays on.
    service.Tick(0.5f);
    EXPECT_EQ(second, std::vector<VideoResult>{VideoResult::Failed});
    EXPECT_TRUE(service.IsShowing());
    service.Tick(5.0f);
    EXPECT_EQ(first, std::vector<VideoResult>{VideoResult::Finished});
}

TEST(LocalVideoServiceTest, ResultReceiverMayAskForTheNextVideo) {
    LocalVideoService service(LocalVideoService::Mode::Ready);
    int finished = 0;
    // The lambda names itself through the std::function, so the variable must stay alive while the
    // service may call it. The count lets it ask again only once; otherwise each finished video
    // would start another.
    std::function<void(VideoResult)> again = [&](VideoResult r) {
        if (r == VideoResult::Finished && ++finished == 1) {
            service.Show(kPlacement, again);
        }
    };
    service.Show(kPlacement, again);
    service.Tick(5.0f);
    // The next video began inside the callback, so clearing the finished one must not wipe out the
    // new one.
    EXPECT_TRUE(service.IsShowing());
    service.Tick(5.0f);
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace tw
