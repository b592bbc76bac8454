// The game program: reads the command line, builds the World with the engine's systems, loads the
// boot scene and runs frames until the window closes, a script ends or the autoplayer finishes.
#pragma once

namespace tw {

// Returns the process exit code.
int RunGame(int argc, char** argv);

}  // namespace tw
