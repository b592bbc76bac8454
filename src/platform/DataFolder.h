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
    // A path for a new file "<folder>/<subfolder>/<prefix>-NNNN<extension>" that no file has yet
    // (numbered from 0001), the subfolder created if missing. Nothing, with *error, when the
    // subfolder cannot be made.
    static std::optional<std::string> NewFilePath(const std::string& folder, const std::string& subfolder,
                                                  const std::string& prefix, const std::string& extension,
                                                  std::string* error);
};

}  // namespace tw
