/*
 * Collects real frame times, split into named parts, and condenses them into summaries of the
 * whole run and of the recent frames. A frame runs from BeginFrame through laps and added times to
 * EndFrame, which folds each part's frameSeconds into its totals and clears it. Run figures come
 * from running sums and a logarithmic histogram, so their memory does not grow with the run.
 * Recent figures come from rings of kRecentFrames slots, and the frame ring and the parts' rings
 * share recentNext_. A scene's worst later frame is settled one frame late, through the pending
 * fields.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tw {

namespace {

constexpr double kBucketBaseMs = 0.001;
const double kLogStep = std::log(1.01);

// Takes its own copy because it sorts. Sorting loses the frame order, so worstFrame stays 0 here
// and Recent fills it in.
FrameSummary Exact(std::vector<float> times) {
    FrameSummary s;
    s.frames = static_cast<long>(times.size());
    if (times.empty()) {
        return s;
    }
    double total = 0.0;
    for (float t : times) {
        total += t;
    }
    s.meanMs = total / static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    auto at = [&](double q) {
        // Nearest rank: with 120 frames, 0.5 gives index 59 and 0.99 gives ceil(118.8) - 1 = 118,
        // the second longest time.
        size_t i = static_cast<size_t>(std::ceil(q * static_cast<double>(times.size()))) - 1;
        return static_cast<double>(times[std::min(i, times.size() - 1)]);
    };
    s.medianMs = at(0.5);
    s.p99Ms = at(0.99);
    s.worstMs = times.back();
    return s;
}

}  // namespace

// PartNamed works on parts_, which is declared before other_ and so is already built here; "other"
// gets index 0.
FrameStats::FrameStats() : other_(PartNamed("other")), lapStart_(Clock::now()) {}

// A Part is an index into parts_. Parts are only ever appended, so an index stays valid; one made
// in mid-run has zeros in its ring for the frames before it.
FrameStats::Part FrameStats::PartNamed(std::string_view name) {
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].name == name) {
            return static_cast<Part>(i);
        }
    }
    parts_.push_back(PartRecord{std::string(name)});
    return static_cast<Part>(parts_.size() - 1);
}

int FrameStats::BucketOf(double ms) {
    // Written as a negation so that NaN also lands in bucket 0, along with zero and negative
    // times.
    if (!(ms > kBucketBaseMs)) {
        return 0;
    }
    // For 1 ms, log(1000) / log(1.01) is about 694.2, so bucket 694, which BucketValue reads back
    // as about 1.003 ms. Longer times than the table covers go into the last bucket.
    int b = static_cast<int>(std::log(ms / kBucketBaseMs) / kLogStep);
    return std::clamp(b, 0, kBuckets - 1);
}

double FrameStats::BucketValue(int bucket) {
    // The middle of the bucket: at most half a percent from any time that fell into it.
    return kBucketBaseMs * std::exp((bucket + 0.5) * kLogStep);
}

void FrameStats::BeginFrame() {
    lapStart_ = Clock::now();
    frameMs_ = 0.0;
}

void FrameStats::Lap(Part part) {
    Clock::time_point now = Clock::now();
    double seconds = std::chrono::duration<double>(now - lapStart_).count();
    // The next lap starts at the same clock reading that ended this one, so no time falls between
    // two laps.
    lapStart_ = now;
    Add(part, seconds);
}

void FrameStats::Add(Part part, double seconds) {
    parts_[static_cast<size_t>(part)].frameSeconds += seconds;
    frameMs_ += seconds * 1000.0;
}

void FrameStats::SceneOpened(int scene, double ms, long frame) {
    openings_.push_back({scene, ms, frame});
    // The frame held back loaded this scene: it is part of this opening, not of the last scene's play.
    pendingPart_ = -1;
}

void FrameStats::EndFrame(long frameNumber) {
    Lap(other_);
    // Judges the frame before this one, since SceneOpened would have cleared pendingPart_ by now
    // if a new scene had opened. For a scene opened in frame 100, the close of 101 rejects 100 as
    // not later than the opening, and the close of 102 can accept 101.
    if (pendingPart_ >= 0 && !openings_.empty()) {
        SceneOpenTime& open = openings_.back();
        if (pendingFrame_ > open.frame && pendingMs_ > open.worstAfterMs) {
            open.worstAfterMs = pendingMs_;
            open.worstAfterFrame = pendingFrame_;
            open.worstAfterPart = pendingPart_;
        }
    }
    pendingMs_ = frameMs_;
    pendingFrame_ = frameNumber;
    pendingPart_ = other_;
    // Starts below zero so that some part is chosen even when all took no time; on a tie the
    // earlier part wins.
    double longestPart = -1.0;
    const int slot = recentNext_;
    for (PartRecord& p : parts_) {
        if (p.frameSeconds > longestPart) {
            longestPart = p.frameSeconds;
            pendingPart_ = static_cast<Part>(&p - parts_.data());
        }
        p.totalSeconds += p.frameSeconds;
        if (p.frameSeconds > p.worstSeconds) {
            p.worstSeconds = p.frameSeconds;
            p.worstFrame = frameNumber;
        }
        p.recentMs[static_cast<size_t>(slot)] = static_cast<float>(p.frameSeconds * 1000.0);
        p.frameSeconds = 0.0;
    }
    ++histogram_[static_cast<size_t>(BucketOf(frameMs_))];
    ++frames_;
    totalMs_ += frameMs_;
    if (frameMs_ > worstMs_) {
        worstMs_ = frameMs_;
        worstFrame_ = frameNumber;
    }
    lastFrameMs_ = frameMs_;
    lastFrameNumber_ = frameNumber;
    recentMs_[static_cast<size_t>(slot)] = static_cast<float>(frameMs_);
    recentNext_ = (slot + 1) % kRecentFrames;
}

FrameSummary FrameStats::Run() const {
    FrameSummary s;
    s.frames = frames_;
    if (frames_ == 0) {
        return s;
    }
    s.meanMs = totalMs_ / static_cast<double>(frames_);
    auto percentile = [&](double q) {
        // Walks up the buckets until this many frames are covered: of 1000 frames, 0.99 asks for
        // the bucket holding the 990th shortest.
        const double wanted = std::ceil(q * static_cast<double>(frames_));
        double seen = 0.0;
        for (int b = 0; b < kBuckets; ++b) {
            seen += histogram_[static_cast<size_t>(b)];
            if (seen >= wanted) {
                // A bucket's middle can lie above the times in it, so the cap keeps a percentile
                // from exceeding the worst frame.
                return std::min(BucketValue(b), worstMs_);
            }
        }
        return worstMs_;
    };
    s.medianMs = percentile(0.5);
    s.p99Ms = percentile(0.99);
    s.worstMs = worstMs_;
    s.worstFrame = worstFrame_;
    return s;
}

std::vector<float> FrameStats::RecentFrameTimes() const {
    const int count = static_cast<int>(std::min<long>(frames_, kRecentFrames));
    std::vector<float> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = count; i > 0; --i) {
        // Adding kRecentFrames keeps the index from going negative. With a full ring and
        // recentNext_ at 5, i = 120 gives slot 5, the oldest, and i = 1 gives slot 4, the newest.
        out.push_back(recentMs_[static_cast<size_t>((recentNext_ - i + kRecentFrames) % kRecentFrames)]);
    }
    return out;
}

FrameSummary FrameStats::Recent() const {
    std::vector<float> times = RecentFrameTimes();
    long worstFrame = 0;
    if (!times.empty()) {
        // Frames close one after another, so the newest is lastFrameNumber_ and each older one is
        // one less.
        auto worst = std::max_element(times.begin(), times.end());
        // With three times, the first of them worst and the last frame numbered 50, this gives 50
        // - 3 + 1 = 48.
        worstFrame = lastFrameNumber_ - static_cast<long>(times.end() - worst) + 1;
    }
    FrameSummary s = Exact(std::move(times));
    s.worstFrame = worstFrame;
    return s;
}

std::vector<PartSummary> FrameStats::RunParts() const {
    std::vector<PartSummary> out;
    // At least 1, so that the means are 0 rather than a division by zero before the first frame
    // closes.
    const double frames = static_cast<double>(std::max<long>(frames_, 1));
    for (const PartRecord& p : parts_) {
        out.push_back({p.name, p.totalSeconds * 1000.0 / frames, p.worstSeconds * 1000.0, p.worstFrame,
                       totalMs_ > 0.0 ? p.totalSeconds * 1000.0 / totalMs_ : 0.0});
    }
    return out;
}

std::vector<PartSummary> FrameStats::RecentParts() const {
    const int count = static_cast<int>(std::min<long>(frames_, kRecentFrames));
    double all = 0.0;
    for (float t : RecentFrameTimes()) {
        all += t;
    }
    std::vector<PartSummary> out;
    for (const PartRecord& p : parts_) {
        PartSummary s{p.name};
        double total = 0.0;
        for (int i = 1; i <= count; ++i) {
            float ms = p.recentMs[static_cast<size_t>((recentNext_ - i + kRecentFrames) % kRecentFrames)];
            total += ms;
            // Runs from the newest frame back, so of equal times the newest is named, whereas
            // Recent names the oldest.
            if (ms > s.worstMs) {
                s.worstMs = ms;
                s.worstFrame = lastFrameNumber_ - i + 1;
            }
        }
        s.meanMs = count > 0 ? total / count : 0.0;
        s.share = all > 0.0 ? total / all : 0.0;
        out.push_back(std::move(s));
    }
    return out;
}

std::string FrameStats::Report() const {
    FrameSummary run = Run();
    char line[160];
    std::string out;
    std::snprintf(line, sizeof line,
                  "frames: %ld, frame time (ms of real time): median %.3f, 99th %.3f, worst %.3f (frame "
                  "%ld), mean %.3f\n",
                  run.frames, run.medianMs, run.p99Ms, run.worstMs, run.worstFrame, run.meanMs);
    out += line;
    std::snprintf(line, sizeof line, "  %-18s %12s %12s %9s %7s\n", "part", "mean ms", "worst ms", "in frame",
                  "share");
    out += line;
    for (const PartSummary& p : RunParts()) {
        // Parts that never took any time are left out of the printed table, though RunParts still
        // returns them.
        if (p.worstMs <= 0.0) {
            continue;
        }
        std::snprintf(line, sizeof line, "  %-18s %12.4f %12.3f %9ld %6.1f%%\n", p.name.c_str(), p.meanMs,
                      p.worstMs, p.worstFrame, p.share * 100.0);
        out += line;
    }
    if (!openings_.empty()) {
        out +=
            "  scene openings: ms from the load request to the end of the scene's first frame; the worst "
            "frame after it, and its longest part\n";
        for (const SceneOpenTime& o : openings_) {
            std::snprintf(line, sizeof line, "    scene %2d: %8.1f ms (frame %ld)", o.scene, o.ms, o.frame);
            out += line;
            if (o.worstAfterPart >= 0) {
                std::snprintf(line, sizeof line, "   then worst %7.2f ms (frame %ld, %s)", o.worstAfterMs,
                              o.worstAfterFrame, PartName(o.worstAfterPart).c_str());
                out += line;
            }
            out += "\n";
        }
    }
    return out;
}

}  // namespace tw
