// The window as the player left it: its size, full screen and maximised, read from the data
// folder's WindowSettings before the window opens, and written back when the game goes to the
// background, when the player switches full screen or maximises, and at quit.
#pragma once

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/EngineSetup.h"
#include "platform/WindowSettings.h"

namespace tw {

class WindowMemory {
public:
    // The window of a run: what the command line chooses, else what is remembered, else the
    // defaults of EngineOptions. --size opens a window of that size; --fullscreen keeps the
    // remembered size for when the player leaves full screen; --windowed opens a window at the
    // remembered size.
    static void Choose(const CommandLine& commandLine, const std::optional<WindowPlacement>& remembered,
                       EngineOptions& options);

    explicit WindowMemory(const std::string& dataFolder);
    // What the file remembers; problems with the file are reported on stderr.
    std::optional<WindowPlacement> Load();
    // Writes `now` unless the file already holds it; a failure is reported on stderr once.
    void Remember(const WindowPlacement& now);
    // What the file holds, as far as this run knows.
    const std::optional<WindowPlacement>& remembered() const { return remembered_; }

private:
    WindowSettings file_;
    std::optional<WindowPlacement> remembered_;
    bool failureReported_ = false;
};

}  // namespace tw
