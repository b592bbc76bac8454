// One run of the game as the command line asks for it: the run's services (data folder, device
// language and reachability, the rewarded-video service), and what drives it besides the player:
// an automation script or the autoplayer.
#pragma once

#include <optional>
#include <string>

#include "app/Autoplayer.h"
#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "app/WindowMemory.h"
#include "devtools/CheckpointJump.h"
#include "platform/DataFolderLock.h"
#include "platform/DeviceServices.h"
#include "platform/LocalVideoService.h"

namespace tw {

class World;

class GameSession {
public:
    // `windowMemory` (with a window) is where the window's placement goes; it is written only while
    // this run holds the data folder.
    GameSession(World& world, const CommandLine& commandLine,
                std::optional<WindowMemory> windowMemory = std::nullopt);
    // Writes any pending save and remembers the window, then lets go of the data folder.
    ~GameSession();

    // Sets up the services, reads the script and checks the names of a checkpoint jump; false with
    // `error` when that fails.
    bool Ready(std::string& error);
    // Before every frame: advances the video service, the script and the autoplayer. Returns the exit code
    // once the run is over.
    std::optional<int> BeforeFrame();
    // After every frame: the exit code when the run is over. With --dev a scene that failed to load
    // is reported on screen and the run goes on. Remembers the window when the game has gone to the
    // background or the player has switched full screen or maximised it.
    std::optional<int> AfterFrame();

private:
    // Writes the window's placement when it has changed (all of it, or only the two choices).
    void RememberWindow(bool sizeToo);

    World& world_;
    const CommandLine& commandLine_;
    DataFolderLock lock_;
    DeviceServices device_;
    LocalVideoService video_;
    std::optional<ScriptRunner> script_;
    std::optional<Autoplayer> autoplayer_;
    GameProbe probe_;
    // With a window: its placement for the next run.
    std::optional<WindowMemory> windowMemory_;
    // The command line's checkpoint jump, made once the boot scene has run its first frame.
    std::optional<JumpTarget> jump_;
    // With --dev: the developer overlay is made once, before the first frame.
    bool overlayMade_ = false;
};

}  // namespace tw
