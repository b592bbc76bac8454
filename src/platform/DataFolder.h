// The persistent data folder: SDL's per-user preference folder for the game, or the folder given on
// the command line with --data-dir.
#pragma once

#include <optional>
#include <string>

namespace tw {

class DataFolder {
public:
    static constexpr const char* kOrganisation = "Timewalk Studio";
    static constexpr const char* kApplication = "Timewalk";

    // The folder's path without a trailing separator, created if missing; `override` (may be empty)
    // replaces SDL's choice. Nothing when it cannot be created or is not a folder; *error says why.
    static std::optional<std::string> Resolve(const std::string& override, std::string* error);
};

}  // namespace tw
