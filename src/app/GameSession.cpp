#include "app/GameSession.h"

#include <cstdio>

#include "app/GameProbe.h"
#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "core/GameServices.h"
#include "devtools/ContentReloader.h"
#include "devtools/DevOverlay.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "platform/DataFolder.h"

namespace tw {

GameSession::GameSession(World& world, const CommandLine& commandLine,
                         std::optional<WindowMemory> windowMemory)
    : world_(world),
      commandLine_(commandLine),
      video_(LocalVideoService::ParseMode(commandLine.ads).value_or(LocalVideoService::Mode::Ready)),
      windowMemory_(std::move(windowMemory)) {}

GameSession::~GameSession() {
    // Quitting writes what is still pending while this copy holds the folder.
    if (GameManager::instance != nullptr) {
        GameManager::instance->WritePendingSave();
    }
    RememberWindow(true);
}

void GameSession::RememberWindow(bool sizeToo) {
    auto* render = world_.GetSystem<RenderSystem>();
    if (!windowMemory_ || render == nullptr || lock_.outcome() != DataFolderLock::Outcome::Locked) {
        return;
    }
    WindowPlacement now = render->window().Placement();
    const std::optional<WindowPlacement>& before = windowMemory_->remembered();
    if (!sizeToo && before) {
        if (now.fullscreen == before->fullscreen && now.maximized == before->maximized) {
            return;
        }
        // The size is taken as the window is left, at the end of the run or when it goes away.
        now.width = before->width;
        now.height = before->height;
    }
    windowMemory_->Remember(now);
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
    RememberWindow(world_.input().BackgroundChangedThisFrame() == true);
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
