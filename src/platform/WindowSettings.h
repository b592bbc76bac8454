// The window's placement remembered between runs: "window.json" in the data folder, a small file of
// its own beside the save file (the save file keeps the game's progress and settings only).
//
//   {"width": 1280, "height": 720, "fullscreen": false, "maximized": false}
//
// Sizes are in screen points. A file that cannot be read, or a value of the wrong kind or out of
// range, is reported (file, member, reason) and the defaults stand in for what was wrong; the next
// store replaces the file. Written atomically, like the save file.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Window.h"

namespace tw {

class WindowSettings {
public:
    static constexpr const char* kFileName = "window.json";
    // Sizes a window can be remembered at; a smaller one could not be used, a larger one is a typo.
    static constexpr int kMinWidth = 320;
    static constexpr int kMinHeight = 180;
    static constexpr int kMaxSide = 16384;

    // The file in `folder` (the data folder).
    explicit WindowSettings(const std::string& folder);
    const std::string& Path() const { return path_; }

    // The remembered placement; nullopt when nothing is remembered yet (or the file names nothing
    // usable). Problems go to *problems, one line each, naming the file and the member.
    std::optional<WindowPlacement> Load(std::string* problems) const;
    // Replaces the file; false with *error naming the file and the reason.
    bool Store(const WindowPlacement& placement, std::string* error) const;

private:
    std::string path_;
};

}  // namespace tw
