#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/GameSession.h"
#include "app/WindowMemory.h"
#include "engine/Engine.h"
#include "engine/core/EngineSetup.h"
#include "platform/DataFolder.h"

namespace tw {

namespace {

// The game's icon, for the window (the desktop's icons are made from the same picture).
constexpr const char* kWindowIcon = "art/ui/app_icon.svg";

// The content folder: the option; else the one installed with the program (beside it, or in the
// data folder of the prefix it was installed to, wherever that prefix is now); else the source
// tree's, for a program run from its build folder (not in a package). Nothing, with the places looked at in
// `error`, when none holds the scene index.
std::optional<std::string> FindContentDir(const std::string& option, const char* argv0, std::string& error) {
    if (!option.empty()) {
        return option;
    }
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) {
        exe = std::filesystem::absolute(argv0, ec);
    }
    const std::filesystem::path candidates[] = {
        exe.parent_path() / "content", exe.parent_path() / TW_INSTALLED_CONTENT_DIR, TW_DEFAULT_CONTENT_DIR};
    std::string looked;
    for (const auto& candidate : candidates) {
        if (candidate.empty()) {
            continue;
        }
        const std::filesystem::path folder = candidate.lexically_normal();
        if (std::filesystem::is_regular_file(folder / "scenes/index.json", ec)) {
            return folder.string();
        }
        looked += (looked.empty() ? "" : ", ") + folder.string();
    }
    error = "the game's content is not installed: no scenes/index.json in " + looked +
            " (give the content folder with --content)";
    return std::nullopt;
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
    const std::optional<std::string> found = FindContentDir(cl.contentDir, argv[0], error);
    if (cl.version) {
        // Which content a copy plays tells an installed game from one run in its build folder.
        std::printf("timewalk %s\ncontent: %s\n", TW_VERSION, found ? found->c_str() : error.c_str());
        return 0;
    }
    if (!found) {
        std::fprintf(stderr, "timewalk: %s\n", error.c_str());
        return 2;
    }
    const std::string& contentDir = *found;
    if (cl.checkContent) {
        return CheckContent(contentDir);
    }

    EngineOptions engineOptions;
    engineOptions.headless = cl.headless;
    engineOptions.renderEveryFrame = cl.renderEveryFrame;
    engineOptions.windowIcon = contentDir + "/" + kWindowIcon;
    engineOptions.applicationId = TW_APP_ID;
    std::optional<WindowMemory> windowMemory;
    if (!cl.headless) {
        // A folder that cannot be made is reported when the run sets up its services.
        std::string later;
        if (std::optional<std::string> folder = DataFolder::Resolve(cl.dataDir, &later)) {
            windowMemory.emplace(*folder);
        }
    }
    WindowMemory::Choose(cl, windowMemory ? windowMemory->Load() : std::nullopt, engineOptions);

    try {
        World world(WorldConfig{contentDir, cl.seed});
        InstallEngineSystems(world, engineOptions);
        GameSession session(world, cl, std::move(windowMemory));
        if (!session.Ready(error)) {
            std::fprintf(stderr, "timewalk: %s\n", error.c_str());
            return 2;
        }
        world.LoadSceneNow(0);
        auto last = std::chrono::steady_clock::now();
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
            float dt = 1.0f / 60.0f;
            if (!cl.headless) {
                auto now = std::chrono::steady_clock::now();
                dt = std::chrono::duration<float>(now - last).count();
                last = now;
            }
            world.Step(dt);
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
