// The rewarded-video advertising service the hint panel relies on: a readiness test and a show
// operation for a named placement ("rewardedVideo"). A phone build can put a real network's service
// behind this interface; the desktop game uses LocalVideoService.
#pragma once

#include <functional>
#include <string>

namespace tw {

enum class VideoResult { Failed, Skipped, Finished };

class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    // True when a video can be shown for `placement` now.
    virtual bool IsReady(const std::string& placement) = 0;
    // Starts a video for `placement`; `done` receives its outcome exactly once, later, from the
    // service's own update (never from inside Show).
    virtual void Show(const std::string& placement, std::function<void(VideoResult)> done) = 0;
};

}  // namespace tw
