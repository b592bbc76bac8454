// Frame timing for `--stats` and the developer overlay: how long each World::Step took in real
// (wall-clock) time, split into named parts: the components' hooks, the timed sequences, each
// engine system, scene loading. Summaries cover the whole run and the most recent frames.
//
// Recording is lap timing: Lap(part) gives the time since the previous lap (or since BeginFrame)
// to `part`. The World laps after each of its phases and after each system's hook; a system may
// lap inside its own hook to split its time (the renderer parts drawing from waiting on the
// display). Recording reads the clock once per lap and allocates nothing once the parts exist.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Frame times in milliseconds of real time.
struct FrameSummary {
    long frames = 0;
    double meanMs = 0.0;
    double medianMs = 0.0;
    double p99Ms = 0.0;  // 99 in 100 frames took no longer
    double worstMs = 0.0;
    long worstFrame = 0;  // Time::frameCount of the worst frame
};

// A scene's opening: from the load request to the end of the new scene's first frame; and the
// worst frame the scene had after that, up to the frame that loaded the next scene (that one counts
// for the next opening), so a hitch while playing shows apart from the load.
struct SceneOpenTime {
    int scene = -1;
    double ms = 0.0;
    long frame = 0;  // the first frame of the scene
    double worstAfterMs = 0.0;
    long worstAfterFrame = 0;
    int worstAfterPart = -1;  // the part that took longest in that frame, -1 with no frame after
};

// One part's share of the frames summarised.
struct PartSummary {
    std::string name;
    double meanMs = 0.0;   // per frame
    double worstMs = 0.0;  // the most it took in one frame
    long worstFrame = 0;   // that frame's number
    double share = 0.0;    // of all the frames' time, 0..1
};

class FrameStats {
public:
    using Part = int;
    // Frames kept for the recent summaries and the frame graph.
    static constexpr int kRecentFrames = 120;

    FrameStats();

    // The part called `name`, made on first use; parts are reported in the order first asked for.
    Part PartNamed(std::string_view name);

    // Recording. BeginFrame starts the frame's clock, Lap gives the time since the last lap to
    // `part`, EndFrame laps the rest to "other" and closes frame `frameNumber`.
    void BeginFrame();
    void Lap(Part part);
    // Adds `seconds` measured elsewhere to `part` in this frame, without reading the clock.
    void Add(Part part, double seconds);
    void EndFrame(long frameNumber);

    // Reading; each is cheap enough to call every frame.
    // The frame closed last, in milliseconds (0 before the first).
    double LastFrameMs() const { return lastFrameMs_; }
    // Every frame since the start, percentiles within 1 %.
    FrameSummary Run() const;
    // The last kRecentFrames frames (fewer at the start), exact.
    FrameSummary Recent() const;
    // The recent frames' times in milliseconds, oldest first.
    std::vector<float> RecentFrameTimes() const;
    // Every part over the whole run, or over the recent frames, in the order first asked for.
    std::vector<PartSummary> RunParts() const;
    std::vector<PartSummary> RecentParts() const;

    // Scene openings, in the order they happened. The frame in progress is the scene's first.
    void SceneOpened(int scene, double ms, long frame);
    const std::vector<SceneOpenTime>& SceneOpenings() const { return openings_; }

    // The text `--stats` prints: the run's frame times, the per-part table and the openings.
    std::string Report() const;
    // A part's name, as given to PartNamed.
    const std::string& PartName(Part part) const { return parts_[static_cast<size_t>(part)].name; }

private:
    using Clock = std::chrono::steady_clock;
    // 1 % wide buckets from 1 microsecond up: 1850 of them reach 100 seconds.
    static constexpr int kBuckets = 1856;
    static int BucketOf(double ms);
    static double BucketValue(int bucket);

    struct PartRecord {
        std::string name;
        double frameSeconds = 0.0;  // in the frame being recorded
        double totalSeconds = 0.0;
        double worstSeconds = 0.0;
        long worstFrame = 0;
        std::array<float, kRecentFrames> recentMs{};
    };

    std::vector<PartRecord> parts_;
    std::vector<SceneOpenTime> openings_;
    Part other_;
    Clock::time_point lapStart_;
    std::array<unsigned, kBuckets> histogram_{};
    long frames_ = 0;
    double totalMs_ = 0.0;
    double worstMs_ = 0.0;
    long worstFrame_ = 0;
    double lastFrameMs_ = 0.0;
    long lastFrameNumber_ = 0;
    double frameMs_ = 0.0;  // of the frame being recorded
    // The frame closed last, held back from its scene's worst until the next frame shows it did not
    // load another scene.
    double pendingMs_ = 0.0;
    long pendingFrame_ = 0;
    Part pendingPart_ = -1;
    std::array<float, kRecentFrames> recentMs_{};
    int recentNext_ = 0;  // ring position of the next frame
};

}  // namespace tw
