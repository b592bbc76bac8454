#include "app/GameSession.h"

#include <cstdio>

#include "app/GameProbe.h"
#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "core/GameServices.h"
#include "devtools/ContentReloader.h"
#include "devtools/DevOverlay.h"
#include "engine/Engine.h"
#include "platform/DataFolder.h"

namespace tw {

GameSession::GameSession(World& world, const CommandLine& commandLine)
    : world_(world),
      commandLine_(commandLine),
      video_(LocalVideoService::ParseMode(commandLine.ads).value_or(LocalVideoService::Mode::Ready)) {}

GameSession::~GameSession() {
    // Quitting writes what is still pending while this copy holds the folder.
    if (GameManager::instance != nullptr) {
        GameManager::instance->WritePendingSave();
    }
}

bool GameSession::Ready(std::string& error) {
    std::optional<std::string> folder = DataFolder::Resolve(commandLine_.dataDir, &error);
    if (!folder) {
        return false;
    }
    std::string locking;
    lock_ = DataFolderLock::Acquire(*folder, &locking);
    if (lock_.outcome() == DataFolderLock::Outcome::HeldElsewhere) {
        error = locking + "; this copy exits so that the two cannot overwrite each other's progress";
        if (!commandLine_.headless) {
            DeviceServices::ShowAlert("Timewalk is already running. Close the other window to play here.");
        }
        return false;
    }
    if (lock_.outcome() == DataFolderLock::Outcome::Unlockable) {
        // Nothing can be saved there either; the game plays on and says so when a save fails.
        std::fprintf(stderr, "timewalk: %s\n", locking.c_str());
    }
    if (!commandLine_.language.empty()) {
        device_.SetLanguageOverride(DeviceServices::ParseLanguage(commandLine_.language));
    }
    device_.SetOffline(commandLine_.offline);
    if (commandLine_.headless) {
        // A run without a window never starts a browser; it says what a player's tap would open.
        device_.SetBrowser([](const std::string& address) {
            std::fprintf(stderr, "timewalk: would open %s\n", address.c_str());
            return true;
        });
    }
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
    if (commandLine_.dev && !overlayMade_) {
        overlayMade_ = true;
        Node include = Node::MakeObject();
        include.Set("prefab", Node::MakeString(DevOverlay::kPrefab));
        Node objects = Node::MakeArray();
        objects.Append(include);
        world_.Instantiate(objects, std::string("prefabs/") + DevOverlay::kPrefab + ".json");
        // The autoplayer taps where a player would; the panel would be in its way.
        if (commandLine_.autoplay && DevOverlay::instance != nullptr && DevOverlay::instance->shown()) {
            DevOverlay::instance->Toggle();
        }
    }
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
    if (commandLine_.dev && world_.failure() && DevOverlay::instance != nullptr) {
        if (auto* reloader = DevOverlay::instance->GetComponent<ContentReloader>()) {
            reloader->SceneFailed(*world_.failure());
        }
    }
    if (autoplayer_) {
        return autoplayer_->AfterFrame();
    }
    return std::nullopt;
}

}  // namespace tw
