// Prints what a player feels of scene loading and memory, running the game as `timewalk` does:
//   openings  every scene's time from the load request to its first frame, and the worst frame in
//             the three seconds of play after it (the boot and title scenes from a start, each
//             chapter and the end scene by the checkpoint jump), headless without drawing and in a
//             window, with the memory after each and the peak. Aim: under 100 ms to the first
//             frame, no frame over 16 ms after it.
//   loads     100 scene loads back to back through the loading scene, as the game goes from one
//             to the next (the chapters and the end scene in turn, 30 frames each), every frame drawn: memory
//             after every tenth load and the peak. Aim: flat.
//   story     the whole story played by the autoplayer, every frame drawn: the peak memory, and
//             the memory at each scene's opening and its peak. Aim: a peak under 150 MB in a window.
// The window's runs use the display SDL finds (without one: xvfb-run -s '-screen 0 1920x1080x24');
// they show every frame as soon as it is drawn (no vsync) and step a sixtieth of a second a frame,
// so the story takes minutes, not hours. With no display "loads" and "story" draw offscreen in
// software at 1920x1080. Each part runs in a process of its own, so each peak is its own.
//
//   bench_scenes [openings | loads | story]... [--headless]   (all three when none is named)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/core/EngineSetup.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "scenes/SceneFlow.h"

namespace {

constexpr int kFirstChapter = 2;
constexpr int kEndScene = 14;
constexpr double kPlayAfterOpening = 3.0;
constexpr int kLoads = 100;
constexpr int kFramesPerLoad = 30;

// The resident set now, and the most it has been, in MB.
double MemoryMb(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr) {
        return 0.0;
    }
    char line[256];
    double kb = 0.0;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, field, n) == 0) {
            kb = std::atof(line + n);
        }
    }
    std::fclose(f);
    return kb / 1024.0;
}
double ResidentMb() {
    return MemoryMb("VmRSS:");
}
double PeakMb() {
    return MemoryMb("VmHWM:");
}

bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("SDL_VIDEODRIVER") != nullptr;
}

struct RunSetup {
    bool window = false;
    bool draw = false;      // headless: every frame drawn offscreen
    bool realTime = false;  // step by the clock, as the game does, instead of a sixtieth a frame
    bool autoplay = false;
    std::optional<int> jumpScene;
};

// Plays one run like the game's main loop; `afterFrame` returns true to end it. False when the run
// failed (said on stderr).
bool Play(const RunSetup& setup, const std::function<bool(tw::World&)>& afterFrame) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("timewalk-bench-scenes-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    tw::CommandLine cl;
    cl.headless = !setup.window;
    cl.dataDir = folder.string();
    cl.contentDir = TW_CONTENT_DIR;
    cl.autoplay = setup.autoplay;
    cl.language = "en";
    cl.jumpScene = setup.jumpScene;
    cl.renderEveryFrame = setup.draw;
    tw::EngineOptions options;
    options.headless = cl.headless;
    options.renderEveryFrame = cl.renderEveryFrame;
    options.vsync = false;
    options.windowWidth = 1920;
    options.windowHeight = 1080;
    bool ok = true;
    {
        tw::World world(tw::WorldConfig{cl.contentDir, cl.seed});
        tw::InstallEngineSystems(world, options);
        tw::GameSession session(world, cl);
        std::string error;
        if (!session.Ready(error)) {
            std::fprintf(stderr, "bench_scenes: %s\n", error.c_str());
            ok = false;
        } else {
            world.LoadSceneNow(0);
            auto last = std::chrono::steady_clock::now();
            while (true) {
                std::optional<int> done = session.BeforeFrame();
                float dt = 1.0f / 60.0f;
                if (setup.realTime) {
                    auto now = std::chrono::steady_clock::now();
                    dt = std::chrono::duration<float>(now - last).count();
                    last = now;
                }
                if (!done) {
                    world.Step(dt);
                    done = session.AfterFrame();
                }
                if (world.failure()) {
                    std::fprintf(stderr, "bench_scenes: %s\n", world.failure()->c_str());
                    ok = false;
                    break;
                }
                if (done) {
                    ok = *done == 0;
                    break;
                }
                if (world.quitRequested() || afterFrame(world)) {
                    break;
                }
            }
        }
    }
    std::filesystem::remove_all(folder);
    return ok;
}

// Opens `scene` as the game goes from one scene to the next: through the loading scene, which gets
// it ready and lets go of what nothing holds any more.
void OpenThroughLoading(tw::World& world, int scene) {
    if (tw::GameManager::instance != nullptr) {
        tw::GameManager::instance->sceneToOpen = scene;
    }
    world.LoadScene(tw::SceneFlow::kLoadingScene);
}

// The pictures' textures held by the renderer, in MB (none without drawing).
double TextureMb(const tw::World& world) {
    tw::RenderSystem* render = world.GetSystem<tw::RenderSystem>();
    return render != nullptr ? render->window().renderer().SpriteTextureBytes() / 1048576.0 : 0.0;
}

const tw::SceneOpenTime* OpeningOf(const tw::World& world, int scene) {
    for (const tw::SceneOpenTime& o : world.stats().SceneOpenings()) {
        if (o.scene == scene) {
            return &o;
        }
    }
    return nullptr;
}

// Opens `scene` and plays on for a few seconds; prints the opening and the worst frame after it.
// The boot and title scenes open from a start, each chapter by the checkpoint jump, and the end
// scene is opened from the last chapter as its end opens it (no jump leads there).
bool OpenAndPlay(int scene, bool window) {
    RunSetup setup;
    setup.window = window;
    setup.realTime = window;
    if (scene >= kFirstChapter) {
        setup.jumpScene = std::min(scene, kEndScene - 1);
    }
    std::optional<tw::SceneOpenTime> seen;
    std::string worstPart;
    tw::FrameSummary frames;
    double openedAt = 0.0;
    double resident = 0.0;
    const bool ok = Play(setup, [&](tw::World& world) {
        const tw::SceneOpenTime* o = OpeningOf(world, scene);
        if (o == nullptr) {
            if (scene == kEndScene && world.activeSceneIndex() == kEndScene - 1 &&
                !world.sceneLoadPending()) {
                OpenThroughLoading(world, kEndScene);
            }
            return world.time().unscaledTime > 60.0;
        }
        if (!seen) {
            openedAt = world.time().unscaledTime;
        }
        seen = *o;
        frames = world.stats().Recent();
        resident = ResidentMb();
        if (o->worstAfterPart >= 0) {
            worstPart = world.stats().PartName(o->worstAfterPart);
        }
        return world.time().unscaledTime - openedAt >= kPlayAfterOpening || world.activeSceneIndex() != scene;
    });
    if (!ok || !seen) {
        std::printf("    scene %2d: did not open\n", scene);
        return false;
    }
    std::printf(
        "    scene %2d: %7.1f ms to the first frame, then worst %7.2f ms (%s); last %ld frames: median %.2f, "
        "99th %.2f; %.0f MB resident\n",
        scene, seen->ms, seen->worstAfterMs, worstPart.empty() ? "no frame" : worstPart.c_str(),
        frames.frames, frames.medianMs, frames.p99Ms, resident);
    return true;
}

bool Openings(bool window) {
    std::printf("openings, %s:\n", window ? "in a window" : "headless, not drawn");
    bool ok = true;
    for (int scene = 0; scene <= kEndScene; ++scene) {
        ok = OpenAndPlay(scene, window) && ok;
    }
    std::printf("  peak %.0f MB\n", PeakMb());
    return ok;
}

bool Loads(bool window) {
    RunSetup setup;
    setup.window = window;
    setup.draw = !window;
    setup.jumpScene = kFirstChapter;
    int loads = 0;
    long framesInScene = 0;
    int lastScene = -1;
    std::printf(
        "%d scene loads, %s, %d frames each: resident MB / of it pictures' textures, after every tenth "
        "load\n  ",
        kLoads, window ? "in a window" : "drawn offscreen in software", kFramesPerLoad);
    const bool ok = Play(setup, [&](tw::World& world) {
        if (world.activeSceneIndex() != lastScene) {
            lastScene = world.activeSceneIndex();
            framesInScene = 0;
        }
        if (lastScene < kFirstChapter || lastScene > kEndScene || ++framesInScene < kFramesPerLoad) {
            return false;
        }
        ++loads;
        if (loads % 10 == 0) {
            std::printf(" %d:%.0f/%.0f", loads, ResidentMb(), TextureMb(world));
            std::fflush(stdout);
        }
        if (loads == kLoads) {
            return true;
        }
        OpenThroughLoading(world,
                           kFirstChapter + (lastScene - kFirstChapter + 1) % (kEndScene - kFirstChapter + 1));
        framesInScene = -1000000;  // until the next scene opens
        return false;
    });
    std::printf("\n  peak %.0f MB\n", PeakMb());
    return ok && loads == kLoads;
}

bool Story(bool window) {
    RunSetup setup;
    setup.window = window;
    setup.draw = !window;
    setup.autoplay = true;
    int lastScene = -1;
    double scenePeak = 0.0;
    std::printf(
        "whole story, %s: resident MB / of it pictures' textures, as each scene opens / the scene's peak "
        "resident MB\n  ",
        window ? "in a window" : "drawn offscreen in software");
    const auto start = std::chrono::steady_clock::now();
    double played = 0.0;
    auto endScene = [&] {
        if (lastScene >= 0) {
            std::printf("/%.0f", scenePeak);
            std::fflush(stdout);
        }
    };
    const bool ok = Play(setup, [&](tw::World& world) {
        played = world.time().unscaledTime;
        const double resident = ResidentMb();
        if (world.activeSceneIndex() != lastScene) {
            endScene();
            lastScene = world.activeSceneIndex();
            scenePeak = 0.0;
            std::printf(" %d:%.0f/%.0f", lastScene, resident, TextureMb(world));
            std::fflush(stdout);
        }
        scenePeak = std::max(scenePeak, resident);
        return false;
    });
    endScene();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\n  peak %.0f MB (%.0f s of play in %.0f s)\n", PeakMb(), played, wall);
    return ok;
}

// Runs `part` in a child process, so its memory figures are its own.
bool InChild(const std::function<bool()>& part) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool ok = part();
        std::fflush(stdout);
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> parts;
    bool headlessOnly = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") {
            headlessOnly = true;
        } else if (arg == "openings" || arg == "loads" || arg == "story") {
            parts.push_back(arg);
        } else {
            std::fprintf(stderr, "usage: bench_scenes [openings | loads | story]... [--headless]\n");
            return 2;
        }
    }
    if (parts.empty()) {
        parts = {"openings", "loads", "story"};
    }
    const bool window = !headlessOnly && HasDisplay();
    bool ok = true;
    for (const std::string& part : parts) {
        if (part == "openings") {
            ok = InChild([] { return Openings(false); }) && ok;
            if (window) {
                ok = InChild([] { return Openings(true); }) && ok;
            }
        } else {
            ok = InChild([&] { return part == "loads" ? Loads(window) : Story(window); }) && ok;
        }
    }
    return ok ? 0 : 1;
}
