#include "app/GameSession.h"

#include "app/GameProbe.h"
#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "core/GameServices.h"
#include "engine/Engine.h"
#include "platform/DataFolder.h"

namespace tw {

GameSession::GameSession(World& world, const CommandLine& commandLine)
    : world_(world),
      commandLine_(commandLine),
      video_(LocalVideoService::ParseMode(commandLine.ads).value_or(LocalVideoService::Mode::Ready)) {}

bool GameSession::Ready(std::string& error) {
    std::optional<std::string> folder = DataFolder::Resolve(commandLine_.dataDir, &error);
    if (!folder) {
        return false;
    }
    if (!commandLine_.language.empty()) {
        device_.SetLanguageOverride(DeviceServices::ParseLanguage(commandLine_.language));
    }
    device_.SetOffline(commandLine_.offline);
    GameServices services;
    services.dataFolder = *folder;
    services.device = &device_;
    services.rewardedVideo = &video_;
    GameServices::Install(services);
    probe_ = MakeGameProbe(world_);
    if (!commandLine_.script.empty()) {
        script_ = ScriptRunner::Load(commandLine_.script, error);
        if (!script_) {
            return false;
        }
    }
    if (commandLine_.jumpScene) {
        JumpTarget target{*commandLine_.jumpScene, commandLine_.jumpCheckpoints, commandLine_.jumpItems};
        if (std::optional<std::string> problem = CheckJumpTarget(world_, target)) {
            error = *problem;
            return false;
        }
        jump_ = CanonicalJumpTarget(world_, target);
    }
    if (commandLine_.autoplay) {
        autoplayer_.emplace(world_, probe_, commandLine_.untilScene, commandLine_.snapshotDir);
    }
    return true;
}

std::optional<int> GameSession::BeforeFrame() {
    video_.Tick(world_.time().unscaledDeltaTime);
    // After one frame of the boot scene the save file is read and the settings' defaults are in place.
    if (jump_ && world_.time().frameCount > 0 && GameManager::instance != nullptr &&
        AudioPlayer::instance != nullptr) {
        JumpToCheckpoint(world_, *jump_);
        jump_.reset();
    }
    if (script_) {
        if (std::optional<int> done = script_->Tick(world_, probe_)) {
            return done;
        }
    }
    if (autoplayer_) {
        return autoplayer_->Tick();
    }
    return std::nullopt;
}

std::optional<int> GameSession::AfterFrame() {
    if (autoplayer_) {
        return autoplayer_->AfterFrame();
    }
    return std::nullopt;
}

}  // namespace tw
