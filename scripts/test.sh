#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test: the unit tests, the
# scenario scripts, the autoplay run and the content check (all through CTest); builds the Debian
# package, unpacks it and starts the game from there; then runs the tests again in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${TW_JOBS:-$(nproc)}

"$root/scripts/setup.sh"

echo "== build"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j "$jobs"
echo "== tests"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== the Debian package, unpacked and started"
TW_JOBS=$jobs "$root/scripts/package.sh" "$root/build-package"
"$root/tests/package/smoke.sh" --deb "$(ls "$root"/build-package/timewalk_*.deb)" "$root/build-package/smoke"

echo "== sanitizer build"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTW_SANITIZE=ON -DTW_BENCH=OFF
cmake --build "$root/build-asan" -j "$jobs"
echo "== tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"
