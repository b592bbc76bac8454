// The run's services, set up by the program before the boot scene loads: where the save file
// lives, the device services and the rewarded-video service. Game components reach them through
// GameServices::Current(). Until the program installs its own, a test set is in place: a private
// temporary data folder (created on first use), device services with the platform's defaults and
// no video service.
#pragma once

#include <string>

namespace tw {

class DeviceServices;
class RewardedVideoService;

struct GameServices {
    // The persistent data folder, without a trailing separator; it must exist.
    std::string dataFolder;
    // Never null once Current() has returned.
    DeviceServices* device = nullptr;
    // May be null: no advertising service in this run.
    RewardedVideoService* rewardedVideo = nullptr;

    // The services of this run. The returned reference stays valid for the whole run.
    static GameServices& Current();
    // Replaces the services (the program at start-up, tests that want their own folder). The
    // pointed-to services must outlive every later use; a null `device` keeps the default one.
    static void Install(GameServices services);
};

}  // namespace tw
