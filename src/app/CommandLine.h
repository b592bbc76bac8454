// The command line of `timewalk`: parsed into plain options, with a usage text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw {

struct CommandLine {
    bool headless = false;
    std::string dataDir;
    std::string contentDir;
    std::string script;
    bool autoplay = false;
    std::optional<int> untilScene;
    // With --autoplay: a copy of the save file goes here after every save (resume tests).
    std::string snapshotDir;
    uint64_t seed = 1;
    std::string language;  // "", "en" or "ja"
    bool offline = false;
    std::string ads = "ready";  // ready | none | skip | fail
    bool checkContent = false;
    bool fullscreen = false;
    // Headless runs draw only for screenshots unless this asks for every frame (benchmarks).
    bool renderEveryFrame = false;
    // Print frame-time percentiles and the per-part breakdown at exit.
    bool stats = false;
    // The checkpoint jump: open chapter `jumpScene` with these checkpoints recorded and these items
    // (English names, in slot order) in the inventory, through the loading scene.
    std::optional<int> jumpScene;
    std::vector<std::string> jumpCheckpoints;
    std::vector<std::string> jumpItems;
    // The developer overlay and reloading content files changed on disk.
    bool dev = false;
    // The window: --size and --fullscreen / --windowed choose for this run; otherwise the window
    // opens as it was left last time (see WindowSettings).
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;
    bool windowed = false;
    bool help = false;
    bool version = false;
};

// Parses argv; returns nullopt and fills `error` for an unknown option or a bad value.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error);
const char* UsageText();

}  // namespace tw
