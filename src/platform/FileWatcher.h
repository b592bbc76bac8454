// Watches folders for changed files by polling: each Poll compares every file's modification time
// and size with the previous Poll. Portable and cheap for a content folder of a few thousand files
// (one directory walk per call); the caller chooses how often to poll.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tw {

class FileWatcher {
public:
    // Watches `folders` (relative to `root`, searched recursively); missing folders are skipped.
    FileWatcher(std::string root, std::vector<std::string> folders);

    // The paths (relative to the root, with "/") of the files that changed, appeared or disappeared
    // since the last call, sorted. The first call only takes stock and returns nothing.
    std::vector<std::string> Poll();

private:
    struct Stamp {
        int64_t modified = 0;
        uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::map<std::string, Stamp> Scan() const;

    std::string root_;
    std::vector<std::string> folders_;
    std::map<std::string, Stamp> files_;
    bool scanned_ = false;
};

}  // namespace tw
