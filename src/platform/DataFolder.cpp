#include "platform/DataFolder.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tw {

std::optional<std::string> DataFolder::Resolve(const std::string& override, std::string* error) {
    std::string folder = override;
    if (folder.empty()) {
        char* prefPath = SDL_GetPrefPath(kOrganisation, kApplication);
        if (prefPath == nullptr) {
            *error = std::string("SDL found no per-user data folder: ") + SDL_GetError();
            return std::nullopt;
        }
        folder = prefPath;
        SDL_free(prefPath);
    }
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) {
        folder.pop_back();
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        *error = "the data folder " + folder + " cannot be created" + (ec ? ": " + ec.message() : "");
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
        std::snprintf(number, sizeof number, "%04d", n);
        const std::filesystem::path candidate = dir / (prefix + "-" + number + extension);
        if (!std::filesystem::exists(candidate, ec) && !std::filesystem::is_symlink(candidate, ec)) {
            return candidate.string();
        }
    }
    *error = "the folder " + dir.string() + " holds a million files already";
    return std::nullopt;
}

}  // namespace tw
