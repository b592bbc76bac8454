// Prints how many times faster than real time the autoplayer plays the whole story headless, from
// the boot scene through every chapter built to the end scene: without drawing, and with every
// frame drawn offscreen in software at 1920x1080. Each run also prints its frame times and every
// scene's opening time (from the load request to the end of its first frame). Aim: 1000 times
// real time or more without drawing.
//
//   bench_autoplay [content-dir] [--drawn-only | --undrawn-only]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameApp.h"

namespace {

double Run(bool render, const std::string& content, tw::RunStats& stats) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("timewalk-bench-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> args = {"timewalk",      "--headless", "--autoplay", "--data-dir",
                                     folder.string(), "--content",  content};
    if (render) {
        args.push_back("--render-every-frame");
    }
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    auto start = std::chrono::steady_clock::now();
    int code = tw::RunGame(int(argv.size()), argv.data(), &stats);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(folder);
    if (code != 0) {
        std::fprintf(stderr, "the autoplay run failed (exit %d)\n", code);
        return -1;
    }
    return wall;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = TW_CONTENT_DIR;
    std::vector<bool> modes = {false, true};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--drawn-only") {
            modes = {true};
        } else if (arg == "--undrawn-only") {
            modes = {false};
        } else {
            content = arg;
        }
    }
    for (bool render : modes) {
        tw::RunStats stats;
        double wall = Run(render, content, stats);
        if (wall <= 0) {
            return 1;
        }
        std::printf("whole story, %-19s %7.1f s of play in %7.2f s: %7.1f times real time (%ld frames)\n",
                    render ? "every frame drawn:" : "not drawn:", stats.realSeconds, wall,
                    stats.realSeconds / wall, stats.frames);
        std::printf("%s", stats.frameStats.Report().c_str());
    }
    return 0;
}
