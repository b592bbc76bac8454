// The autoplayer: plays the story from the boot scene as a player would, through the real input
// path only. It taps open dialogues on, and otherwise follows the current hint: selects the hint's
// item in the inventory, walks the player with the move buttons towards a trigger area or a target
// off the screen, and taps the target. In cut-scenes (an intermission, no hint) it waits. It never
// calls a game operation; it only reads the state a player could see.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "engine/math/Vector.h"

namespace tw {

class World;
class GameObject;
class PointerArea;

class Autoplayer {
public:
    // Stops at `untilScene` (default: the end scene, 14) once that scene has loaded and run a
    // frame. Gives up after `stallSeconds` of real time without a new checkpoint or scene.
    // With `snapshotDir`, copies the save file there after every save the game writes in a chapter
    // or the loading scene (each checkpoint, pickup, use, chapter entry), skipping copies equal to
    // the one before, named "<chapter>-<count>-<last checkpoint>.dat", for tests that continue from
    // each of them.
    Autoplayer(World& world, GameProbe probe, std::optional<int> untilScene, std::string snapshotDir = "",
               double stallSeconds = 240.0);

    // Before every frame. Returns the exit code once the run is over: 0 at the goal, 1 when stuck
    // (with a message naming the scene, the current hint and the recorded checkpoints).
    std::optional<int> Tick();
    // After every frame: 0 once a whole frame has run in the goal scene.
    std::optional<int> AfterFrame();

private:
    void Tap(Vec2 point, double settleSeconds);
    bool WalkTowards(float targetX, float tolerance);
    void StopWalking();
    PointerArea* MoveButton(bool right) const;
    bool ActOnHint();
    bool ActOnFrameScene();
    std::string Describe() const;
    void Snapshot();

    World& world_;
    GameProbe probe_;
    int goal_;
    std::string snapshotDir_;
    double stallSeconds_;

    int lastScene_ = -1;
    // The scene that was active when the current frame began.
    int frameScene_ = -1;
    uint64_t lastSaveCommitted_ = 0;
    size_t snapshotCount_ = 0;
    std::string lastSnapshot_;
    size_t lastCheckpointCount_ = 0;
    double lastProgress_ = 0.0;
    double busyUntil_ = 0.0;
    std::optional<Vec2> pendingRelease_;
    GameObject* walkButton_ = nullptr;
    int walkHint_ = -1;
};

}  // namespace tw
