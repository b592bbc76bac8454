#!/usr/bin/env bash
# Builds the Debian package of the game with CPack, from a Release build of its own (build-package,
# or the folder given), and prints the package's path. The package installs the program, its
# content, the desktop entry, the icons and the AppStream metadata under /usr, and depends on the
# runtime libraries and the fonts the game uses. Install it with
#   sudo apt install ./build-package/timewalk_<version>_<arch>.deb
# TW_JOBS sets the number of compile jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-package}
jobs=${TW_JOBS:-$(nproc)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTW_TESTS=OFF -DTW_BENCH=OFF \
  -DTW_CONTENT_FROM_SOURCE=OFF >/dev/null
cmake --build "$build" -j "$jobs"
rm -f "$build"/timewalk_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/timewalk_*.deb
