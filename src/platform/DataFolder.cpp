#include "platform/DataFolder.h"

#include <SDL.h>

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

}  // namespace tw
