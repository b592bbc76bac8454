/*
 * Settles how the window opens and keeps the saved placement in step with it. Choose is a pure
 * merge into the engine options. Load and Remember share remembered_, the last placement known to
 * be in the file, which lets Remember skip a write that would change nothing.
 */
#include "app/WindowMemory.h"

#include <cstdio>

namespace tw {

// Later steps overwrite earlier ones, so their order is the precedence. With 1280x720 maximised
// remembered and only the fullscreen switch given, the result is full screen with 1280x720 and the
// maximised flag kept. If both switches are given, windowed wins because it is applied last.
void WindowMemory::Choose(const CommandLine& commandLine, const std::optional<WindowPlacement>& remembered,
                          EngineOptions& options) {
    if (remembered) {
        options.windowWidth = remembered->width;
        options.windowHeight = remembered->height;
        options.fullscreen = remembered->fullscreen;
        options.maximized = remembered->maximized;
    }
    if (commandLine.sizeGiven) {
        options.windowWidth = commandLine.width;
        options.windowHeight = commandLine.height;
        options.fullscreen = false;
        options.maximized = false;
    }
    if (commandLine.fullscreen) {
        options.fullscreen = true;
    }
    if (commandLine.windowed) {
        options.fullscreen = false;
        options.maximized = false;
    }
}

WindowMemory::WindowMemory(const std::string& dataFolder) : file_(dataFolder) {}

std::optional<WindowPlacement> WindowMemory::Load() {
    std::string problems;
    std::optional<WindowPlacement> loaded = file_.Load(&problems);
    // A file with problems holds something else than what is used; the next Remember replaces it.
    remembered_ = problems.empty() ? loaded : std::nullopt;
    if (!problems.empty()) {
        std::fprintf(stderr, "timewalk: %s\n", problems.c_str());
    }
    return loaded;
}

void WindowMemory::Remember(const WindowPlacement& now) {
    if (remembered_ && remembered_->width == now.width && remembered_->height == now.height &&
        remembered_->fullscreen == now.fullscreen && remembered_->maximized == now.maximized) {
        return;
    }
    std::string error;
    if (!file_.Store(now, &error)) {
        if (!failureReported_) {
            std::fprintf(stderr, "timewalk: the window's size is not remembered: %s\n", error.c_str());
            failureReported_ = true;
        }
        return;
    }
    // Set only after a successful store, so a failed write is tried again at the next call even if
    // the placement has not changed.
    remembered_ = now;
}

}  // namespace tw
