// The checkpoint jump: opens a chapter with a given set of checkpoints recorded and a given
// inventory, through the loading scene, so that the chapter starts exactly as it does for a player
// who continues it from the title screen at that point. Used by the command line (--scene,
// --checkpoints, --items) and by the developer overlay.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tw {

class World;

struct JumpTarget {
    // A chapter (2 to 13) of the scene index.
    int scene = 0;
    // Names of CheckPoints values; SceneStarted is always recorded, whether listed or not.
    std::vector<std::string> checkpoints;
    // English item names of the catalogue, in the slot order they take (at most six).
    std::vector<std::string> items;
};

// Checks every name of `target` against the scene index, the checkpoint names and the item
// catalogue of `world`'s content. Returns a message naming the first unknown one (and what is known
// instead), or nullopt when the jump can be made. Item names are matched exactly, else ignoring case.
std::optional<std::string> CheckJumpTarget(World& world, const JumpTarget& target);

// The same target with item names as the catalogue spells them. Call only on a checked target.
JumpTarget CanonicalJumpTarget(World& world, const JumpTarget& target);

// Puts the target's chapter, checkpoints and inventory into the game state (the inventory's slots
// too, when it exists), resets the sound and asks for the loading scene, which saves and opens the
// chapter. Needs the game state and the sound player, so call it once the boot scene has run a
// frame. `target` must have passed CheckJumpTarget.
void JumpToCheckpoint(World& world, const JumpTarget& target);

}  // namespace tw
