// The game program: reads the command line, builds the World with the engine's systems, loads the
// boot scene and runs frames until the window closes, a script ends or the autoplayer finishes.
#pragma once

#include "engine/core/FrameStats.h"

namespace tw {

// What a finished run did, for benchmarks.
struct RunStats {
    double realSeconds = 0.0;  // of the game's own clock (the virtual clock when headless)
    long frames = 0;
    // Frame times, their parts and the scene openings of the run.
    FrameStats frameStats;
};

// Returns the process exit code; fills `stats` when given.
int RunGame(int argc, char** argv, RunStats* stats = nullptr);

}  // namespace tw
