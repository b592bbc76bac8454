// Automation scripts: drive the real game through its real input path, one command a line.
//   wait SECONDS
//   wait-until scene N | checkpoint NAME | dialogue | no-dialogue | time-scale N [timeout S]
//   read-dialogues until scene N | checkpoint NAME | no-dialogue | time-scale N [timeout S]
//     (taps each dialogue that opens on, line by line, until the condition holds)
//   tap @Path | tap-screen X Y | press @Path | release @Path | select-item NAME
//     (tap fails when the element is not active, not visible, off the screen or covered)
//   expect checkpoint NAME | no-checkpoint NAME | scene N | item NAME | no-item NAME | flag NAME true|false |
//          text @Path "..." | in-view @Path (where the object stands is on the screen)
//     | saved MEMBER "..." (a member of the save file on disk, after the saves asked for are
//     written: systemInfo "language 0, sceneIndex 4", volume "bgmVol 1, sfxVol 1", inventory
//     "Gel:0, Info 1918:1" by slot, scenesUnlocked "2, 3", checkPoints "SceneStarted, ...", hintID "0";
//     "" for an empty one) | shown @Path | hidden @Path (active and visible, or not) | time-scale N
//   dump-state FILE | screenshot FILE
//   key NAME | key-down NAME | key-up NAME
//     (a key or controller button by the name the window gives it: "Left", "A", "Escape", "Space",
//     "Return", "Pad Start", ... see Input.h; key presses and releases it over two frames)
//   focus-lost | focus-gained
//     (the window loses or regains focus, as when the player switches away or a phone puts the
//     game in the background)
// Blank lines and lines starting with # are skipped. Times are real seconds (the headless clock).
// With --autoplay the autoplayer plays while the script waits and looks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/math/Vector.h"

namespace tw {

class World;

// What a script may ask of the game itself; the program fills these in from the game state.
struct GameProbe {
    std::function<bool(const std::string& checkpoint)> hasCheckpoint;
    std::function<bool(const std::string& itemName)> hasItem;
    std::function<std::optional<bool>(const std::string& flag)> flag;
    std::function<bool()> dialogueActive;
    // The inventory slot object that holds the item, to tap it.
    std::function<std::string(const std::string& itemName)> itemSlotPath;
    // The game's part of dump-state (saved values and run-time flags).
    std::function<Node()> state;
    // The recorded checkpoints, for failure messages.
    std::function<std::vector<std::string>()> checkpoints;
    // Member `member` of the save file as written on disk (see expect saved), or nullopt with *error.
    std::function<std::optional<std::string>(const std::string& member, std::string* error)> savedValue;
};

// The engine and game state of a run as one JSON-ready tree: scene, clocks, time scale and the
// probe's state.
Node DumpState(World& world, const GameProbe& probe);

class ScriptRunner {
public:
    // Reads the script; returns nullopt with `error` ("file:line: ...") for a malformed line.
    static std::optional<ScriptRunner> Load(const std::string& path, std::string& error);

    // Runs the script's lines up to the next one that needs frames. Call once before every frame.
    // Returns the exit code once the script has ended (0) or a line failed (1, with the message on
    // stderr); nullopt while it runs.
    std::optional<int> Tick(World& world, const GameProbe& probe);

private:
    struct Line {
        int number = 0;
        std::vector<std::string> words;
    };
    enum class Step { Next, Wait, Fail };
    Step Run(const Line& line, World& world, const GameProbe& probe);
    Step Fail(const Line& line, const std::string& message);
    Step Tap(World& world, std::optional<Vec2> point, const Line& line, const std::string& what);
    Step ReadDialogues(const Line& line, World& world, const GameProbe& probe);
    // Whether the condition in words [first, end) holds, with `what` naming it; nullopt when the
    // words are not a condition.
    std::optional<bool> Condition(World& world, const GameProbe& probe, const std::vector<std::string>& w,
                                  size_t first, size_t end, std::string& what) const;

    std::string path_;
    std::vector<Line> lines_;
    size_t current_ = 0;
    // State of the line being run across frames.
    bool started_ = false;
    double until_ = 0.0;
    int phase_ = 0;
    Vec2 tapPoint_;
    double nextTap_ = 0.0;
    bool sawDialogue_ = false;
};

}  // namespace tw
