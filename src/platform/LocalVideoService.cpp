/*
 * Imitates a video by counting time. Show stores the callback, Tick advances the clock, and Finish
 * clears the state and reports the result. Show never calls back itself: refusals and failures
 * wait for the next Tick, so a caller can finish its own work first.
 */
#include "platform/LocalVideoService.h"

#include <algorithm>
#include <utility>

namespace tw {

std::optional<LocalVideoService::Mode> LocalVideoService::ParseMode(std::string_view option) {
    if (option == "ready") {
        return Mode::Ready;
    }
    if (option == "none") {
        return Mode::None;
    }
    if (option == "skip") {
        return Mode::Skip;
    }
    if (option == "fail") {
        return Mode::Fail;
    }
    return std::nullopt;
}

bool LocalVideoService::IsReady(const std::string&) {
    return mode_ != Mode::None && !showing_ && !done_;
}

void LocalVideoService::Show(const std::string&, std::function<void(VideoResult)> done) {
    // One video at a time: a second request fails without disturbing the one on screen.
    if (showing_ || done_) {
        refused_.push_back(std::move(done));
        return;
    }
    done_ = std::move(done);
    if (mode_ == Mode::None || mode_ == Mode::Fail) {
        pending_ = VideoResult::Failed;
        return;
    }
    showing_ = true;
    elapsed_ = 0.0f;
}

void LocalVideoService::Tick(float realSeconds) {
    // The list is emptied before the calls, so a callback that calls Show again adds to a new
    // list, served on the next Tick.
    for (auto& refused : std::exchange(refused_, {})) {
        if (refused) {
            refused(VideoResult::Failed);
        }
    }
    if (showing_) {
        // Negative time counts as 0, and the cap keeps Progress at 1 or below.
        elapsed_ = std::min(elapsed_ + std::max(realSeconds, 0.0f), kClipSeconds);
        if (mode_ == Mode::Skip && elapsed_ >= kSkipAfterSeconds) {
            Finish(VideoResult::Skipped);
        } else if (elapsed_ >= kClipSeconds) {
            Finish(VideoResult::Finished);
        }
        return;
    }
    if (pending_) {
        Finish(*pending_);
    }
}

void LocalVideoService::Skip() {
    if (showing_) {
        Finish(VideoResult::Skipped);
    }
}

void LocalVideoService::Finish(VideoResult result) {
    showing_ = false;
    elapsed_ = 0.0f;
    // Tick passes the pending result by value, so it survives this reset.
    pending_.reset();
    // Cleared before the call, so the receiver may ask for the next video straight away.
    auto done = std::exchange(done_, nullptr);
    if (done) {
        done(result);
    }
}

}  // namespace tw
