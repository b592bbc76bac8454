/*
 * Finds changed files by comparing two snapshots, each a map from relative path to time and size.
 * Scan builds a fresh snapshot, and Poll compares it with the stored one and then stores it for
 * the next call.
 */
#include "platform/FileWatcher.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tw {

namespace fs = std::filesystem;

FileWatcher::FileWatcher(std::string root, std::vector<std::string> folders)
    : root_(std::move(root)), folders_(std::move(folders)) {}

std::map<std::string, FileWatcher::Stamp> FileWatcher::Scan() const {
    std::map<std::string, Stamp> files;
    const fs::path root(root_);
    for (const std::string& folder : folders_) {
        std::error_code ec;
        // The error-code forms do not throw: a missing folder sets ec and the loop body never
        // runs. Errors on a single file go to fileError and leave the walk going.
        for (auto it = fs::recursive_directory_iterator(root / folder, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code fileError;
            if (!it->is_regular_file(fileError)) {
                continue;
            }
            Stamp stamp;
            stamp.modified = it->last_write_time(fileError).time_since_epoch().count();
            stamp.size = it->file_size(fileError);
            // Keying by path counts a file once even when two watched folders overlap.
            files[fs::relative(it->path(), root, fileError).generic_string()] = stamp;
        }
    }
    return files;
}

std::vector<std::string> FileWatcher::Poll() {
    std::map<std::string, Stamp> now = Scan();
    std::vector<std::string> changed;
    if (scanned_) {
        for (const auto& [path, stamp] : now) {
            auto before = files_.find(path);
            if (before == files_.end() || !(before->second == stamp)) {
                changed.push_back(path);
            }
        }
        // The first loop finds new and altered files, this one finds vanished files, so no path is
        // reported twice.
        for (const auto& [path, stamp] : files_) {
            if (!now.count(path)) {
                changed.push_back(path);
            }
        }
        std::sort(changed.begin(), changed.end());
    }
    files_ = std::move(now);
    scanned_ = true;
    return changed;
}

}  // namespace tw
