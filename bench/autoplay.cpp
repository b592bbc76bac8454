// Prints how many times faster than real time the autoplayer plays headless: from the boot scene
// through the first four chapters to scene 6 without drawing, and with every frame drawn offscreen
// in software at 1920x1080 (through the opening only, to scene 3, since a drawn run of all four
// takes many minutes). Aim: over 200 times faster without drawing.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"

namespace {

double Run(bool render, const std::string& content, tw::RunStats& stats) {
    const std::string goal = render ? "3" : "6";
    const auto folder = std::filesystem::temp_directory_path() / "timewalk-bench-autoplay";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> args = {"timewalk",   "--headless",    "--autoplay", "--until-scene", goal,
                                     "--data-dir", folder.string(), "--content",  content};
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
    const std::string content = argc > 1 ? argv[1] : TW_CONTENT_DIR;
    for (bool render : {false, true}) {
        tw::RunStats stats;
        double wall = Run(render, content, stats);
        if (wall <= 0) {
            return 1;
        }
        std::printf("%-26s %7.1f s of play in %6.2f s: %6.1f times real time (%ld frames)\n",
                    render ? "to scene 3, every frame drawn" : "to scene 6, not drawn", stats.realSeconds,
                    wall, stats.realSeconds / wall, stats.frames);
    }
    return 0;
}
