#include "core/GameServices.h"

#include <unistd.h>

#include <filesystem>

#include "platform/DeviceServices.h"

namespace tw {

namespace {

DeviceServices& DefaultDevice() {
    static DeviceServices device;
    return device;
}

// One folder per process, so parallel test runs never share a save file.
std::string DefaultDataFolder() {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("timewalk-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder.string();
}

GameServices& Slot() {
    static GameServices services{{}, &DefaultDevice(), nullptr};
    return services;
}

}  // namespace

GameServices& GameServices::Current() {
    GameServices& services = Slot();
    // Made only when nobody installed a folder, so the real game never leaves an empty one behind.
    if (services.dataFolder.empty()) {
        services.dataFolder = DefaultDataFolder();
    }
    return services;
}

void GameServices::Install(GameServices services) {
    if (services.device == nullptr) {
        services.device = &DefaultDevice();
    }
    Slot() = std::move(services);
}

}  // namespace tw
