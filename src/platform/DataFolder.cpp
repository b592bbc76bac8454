/*
 * Settles which folder holds the persistent data and finds unused file names in it. Resolve takes
 * the override or else SDL's choice, strips trailing separators and has CreateFolders make each
 * missing level. NewFilePath makes the subfolder and counts up until a name is free. Both return
 * an empty optional on failure, with the reason in *error.
 */
#include "platform/DataFolder.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tw {

namespace {

namespace fs = std::filesystem;

// Creates `folder` and its missing parents one by one, so that a failure names the folder that
// refused and why (a read-only parent, a file where a folder should be).
bool CreateFolders(const fs::path& folder, std::string* error) {
    std::error_code ec;
    // Ends the recursion: the climb stops at the first level that is already a folder.
    if (fs::is_directory(folder, ec)) {
        return true;
    }
    // exists follows links and says no for a link whose target is gone; is_symlink catches that
    // case.
    if (fs::exists(folder, ec) || fs::is_symlink(folder, ec)) {
        *error = "the data folder " + folder.string() + " exists but is not a folder";
        return false;
    }
    const fs::path parent = folder.parent_path();
    // Parents come first. For /home/p/a/b with only /home/p present, the call for b calls itself
    // for a, which finds /home/p and makes a; then b is made. A single relative name has an empty
    // parent and the root is its own parent, so both end the climb.
    if (!parent.empty() && parent != folder && !CreateFolders(parent, error)) {
        return false;
    }
    // Mode 0700 admits only the owner. EEXIST counts as success because another process may have
    // made the folder since the check above.
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) {
        return true;
    }
    // Kept aside because building the message may change errno before the reason is compared
    // below.
    const int reason = errno;
    *error = "the data folder " + folder.string() + " cannot be created: " + std::strerror(reason);
    if (reason == EACCES || reason == EPERM || reason == EROFS) {
        *error += " (the folder " + (parent.empty() ? std::string(".") : parent.string()) +
                  " does not let the game write in it)";
    } else if (reason == ENOTDIR) {
        *error += " (" + parent.string() + " is not a folder)";
    }
    return false;
}

}  // namespace

std::optional<std::string> DataFolder::Resolve(const std::string& override, std::string* error) {
    std::string folder = override;
    if (folder.empty()) {
        char* prefPath = SDL_GetPrefPath(kOrganisation, kApplication);
        if (prefPath == nullptr) {
            *error = std::string("SDL found no per-user data folder: ") + SDL_GetError();
            return std::nullopt;
        }
        folder = prefPath;
        // SDL allocated the string, so it goes back through SDL_free once copied.
        SDL_free(prefPath);
    }
    // SDL's path ends in a separator, and an override may too: "/data//" becomes "/data". The size
    // check keeps "/" from becoming empty.
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) {
        folder.pop_back();
    }
    if (!CreateFolders(fs::path(folder), error)) {
        return std::nullopt;
    }
    return folder;
}

std::optional<std::string> DataFolder::NewFilePath(const std::string& folder, const std::string& subfolder,
                                                   const std::string& prefix, const std::string& extension,
                                                   std::string* error) {
    const std::filesystem::path dir = std::filesystem::path(folder) / subfolder;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) {
        *error = "the folder " + dir.string() + " cannot be created" + (ec ? ": " + ec.message() : "");
        return std::nullopt;
    }
    for (int n = 1; n < 1000000; ++n) {
        char number[16];
        // Pads to at least four digits: 7 gives 0007, while 12345 keeps its five.
        std::snprintf(number, sizeof number, "%04d", n);
        const std::filesystem::path candidate = dir / (prefix + "-" + number + extension);
        // A link with a missing target also counts as taken. The path is only chosen here; no file
        // is created.
        if (!std::filesystem::exists(candidate, ec) && !std::filesystem::is_symlink(candidate, ec)) {
            return candidate.string();
        }
    }
    *error = "the folder " + dir.string() + " holds a million files already";
    return std::nullopt;
}

}  // namespace tw
