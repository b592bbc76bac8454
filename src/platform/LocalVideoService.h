// A rewarded-video service without an advertising network: it "plays" a short full-screen clip of
// its own, which the interface draws from IsShowing, SecondsLeft and Progress, with a skip button
// that calls Skip. The --ads option picks its behaviour: ready (a 5 s clip that can be watched to
// the end), none (never ready), skip (the viewer skips after 1 s), fail (ready, but showing fails).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/RewardedVideoService.h"

namespace tw {

class LocalVideoService : public RewardedVideoService {
public:
    enum class Mode { Ready, None, Skip, Fail };

    static constexpr float kClipSeconds = 5.0f;
    static constexpr float kSkipAfterSeconds = 1.0f;

    // A service that behaves as `mode` says for every placement.
    explicit LocalVideoService(Mode mode = Mode::Ready) : mode_(mode) {}

    // The mode of an --ads value ("ready", "none", "skip", "fail"), or nothing for anything else.
    static std::optional<Mode> ParseMode(std::string_view option);

    bool IsReady(const std::string& placement) override;
    void Show(const std::string& placement, std::function<void(VideoResult)> done) override;

    // Advances the clip by real (unscaled) seconds and delivers a pending result; the game loop calls
    // it every frame, also while the game is paused.
    void Tick(float realSeconds);
    // Ends the clip now as skipped (the skip button).
    void Skip();

    // True while the clip is on screen.
    bool IsShowing() const { return showing_; }
    // Seconds of the clip still to play (for the countdown), 0 when none is showing.
    float SecondsLeft() const { return showing_ ? kClipSeconds - elapsed_ : 0.0f; }
    // Share of the clip played, 0 to 1.
    float Progress() const { return showing_ ? elapsed_ / kClipSeconds : 0.0f; }

private:
    void Finish(VideoResult result);

    Mode mode_;
    bool showing_ = false;
    float elapsed_ = 0.0f;
    std::function<void(VideoResult)> done_;
    std::optional<VideoResult> pending_;
    std::vector<std::function<void(VideoResult)>> refused_;
};

}  // namespace tw
