// Prints the whole story's game time against its headless wall time: the autoplayer plays from the
// boot scene with an empty data folder to the end scene, without drawing, in English and in
// Japanese. The game time is the headless virtual clock (what a player following the hints would
// spend), so the ratio says how long the autoplay tests take for every minute of story.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"

namespace {

struct Figures {
    double wall = 0.0;
    tw::RunStats stats;
};

bool Play(const std::string& content, const std::string& language, Figures& out) {
    const auto folder = std::filesystem::temp_directory_path() / ("timewalk-bench-story-" + language);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> args = {"timewalk",   "--headless", "--autoplay", "--until-scene", "14",
                                     "--language", language,     "--data-dir", folder.string(), "--content",
                                     content};
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    const auto start = std::chrono::steady_clock::now();
    const int code = tw::RunGame(int(argv.size()), argv.data(), &out.stats);
    out.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(folder);
    if (code != 0) {
        std::fprintf(stderr, "the %s play-through did not reach the end scene (exit %d)\n", language.c_str(),
                     code);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string content = argc > 1 ? argv[1] : TW_CONTENT_DIR;
    for (const char* language : {"en", "ja"}) {
        Figures f;
        if (!Play(content, language, f)) {
            return 1;
        }
        const double game = f.stats.realSeconds;
        std::printf(
            "whole story (%s): %6.1f min of game time in %6.2f s of wall time: %6.1f times real time, "
            "%ld frames, %.3f ms a frame\n",
            language, game / 60.0, f.wall, game / f.wall, f.stats.frames,
            f.stats.frames > 0 ? 1000.0 * f.wall / double(f.stats.frames) : 0.0);
    }
    return 0;
}
