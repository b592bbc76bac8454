// The game state as automation scripts and the autoplayer see it.
#pragma once

#include "app/ScriptRunner.h"

namespace tw {

class World;

// Answers from the shared game state and the scene's inventory and dialogue presenter.
GameProbe MakeGameProbe(World& world);

}  // namespace tw
