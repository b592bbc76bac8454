/*
 * Takes the program from its arguments to its exit code. It parses the options, answers the ones
 * that need no world, finds the content, then builds the world and the session and steps frames
 * until one of them ends the run. The session is asked before and after each step. Bad arguments,
 * a session that is not ready, a world failure and a ContentError all give 2.
 */
#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/GameSession.h"
#include "engine/Engine.h"
#include "engine/core/EngineSetup.h"

namespace tw {

namespace {

// The content folder: the option, else the one installed beside the program, else the source tree's.
std::string FindContentDir(const std::string& option, const char* argv0) {
    // A folder named by the user is taken as it is, with no test for the index file.
    if (!option.empty()) {
        return option;
    }
    std::error_code ec;
    // On Linux this link leads to the running program itself, whatever the working directory;
    // argv[0] is only the fallback.
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) {
        exe = std::filesystem::absolute(argv0, ec);
    }
    for (const auto& candidate :
         {exe.parent_path() / "content", exe.parent_path() / "../share/timewalk/content"}) {
        // The scene index marks a real content folder. With ec passed, a failed lookup moves on to
        // the next candidate instead of throwing.
        if (std::filesystem::is_regular_file(candidate / "scenes/index.json", ec)) {
            return candidate.lexically_normal().string();
        }
    }
    return TW_DEFAULT_CONTENT_DIR;
}

}  // namespace

int RunGame(int argc, char** argv, RunStats* stats) {
    std::string error;
    std::optional<CommandLine> parsed = ParseCommandLine(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "timewalk: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    const CommandLine& cl = *parsed;
    if (cl.help) {
        std::printf("%s", UsageText());
        return 0;
    }
    if (cl.version) {
        std::printf("timewalk %s\n", TW_VERSION);
        return 0;
    }
    const std::string contentDir = FindContentDir(cl.contentDir, argv[0]);
    if (cl.checkContent) {
        return CheckContent(contentDir);
    }

    EngineOptions engineOptions;
    engineOptions.headless = cl.headless;
    engineOptions.windowWidth = cl.width;
    engineOptions.windowHeight = cl.height;
    engineOptions.fullscreen = cl.fullscreen;
    engineOptions.renderEveryFrame = cl.renderEveryFrame;

    try {
        World world(WorldConfig{contentDir, cl.seed});
        InstallEngineSystems(world, engineOptions);
        // Declared after the world, so it is destroyed before it.
        GameSession session(world, cl);
        if (!session.Ready(error)) {
            std::fprintf(stderr, "timewalk: %s\n", error.c_str());
            return 2;
        }
        world.LoadSceneNow(0);
        // Read after the first scene has loaded, so the load time does not go into the first
        // frame's dt.
        auto last = std::chrono::steady_clock::now();
        // Every exit from the loop goes through here, because the statistics must be copied while
        // the world still exists.
        auto finish = [&](int code) {
            if (stats != nullptr) {
                stats->realSeconds = world.time().unscaledTime;
                stats->frames = world.time().frameCount;
                stats->frameStats = world.stats();
            }
            if (cl.stats) {
                std::printf("%s", world.stats().Report().c_str());
            }
            return code;
        };
        while (true) {
            if (std::optional<int> done = session.BeforeFrame()) {
                return finish(*done);
            }
            // Headless runs keep this fixed step: 60 steps make one second of game time, however
            // fast the machine is.
            float dt = 1.0f / 60.0f;
            if (!cl.headless) {
                auto now = std::chrono::steady_clock::now();
                dt = std::chrono::duration<float>(now - last).count();
                last = now;
            }
            world.Step(dt);
            // A code from the session wins over a failure or a quit request in the same frame.
            if (std::optional<int> done = session.AfterFrame()) {
                return finish(*done);
            }
            if (world.failure()) {
                std::fprintf(stderr, "timewalk: %s\n", world.failure()->c_str());
                return finish(2);
            }
            if (world.quitRequested()) {
                return finish(0);
            }
        }
    } catch (const ContentError& e) {
        std::fprintf(stderr, "timewalk: %s\n", e.what());
        return 2;
    }
}

}  // namespace tw
