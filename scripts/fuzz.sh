#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for the given number of seconds (default 600): save_reader (the save file),
# scene_reader (scene files), dialogue_script (dialogue scripts). Name targets to run only those:
#   scripts/fuzz.sh 120 scene_reader
# Seeds come from fuzz/corpus/<target> where there are any; new inputs go to
# build-fuzz/corpus/<target>, and any crash is written to build-fuzz/crashes/.
set -eu
seconds="${1:-600}"
case "$seconds" in
    ''|*[!0-9]*) echo "usage: $0 [SECONDS] [TARGET...]" >&2; exit 2 ;;
esac
[ $# -gt 0 ] && shift
targets="${*:-save_reader scene_reader dialogue_script}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DTW_FUZZ=ON -DTW_TESTS=OFF -DTW_BENCH=OFF >/dev/null
for target in $targets; do
    ninja -C "$build" "fuzz_$target"
    mkdir -p "$build/corpus/$target" "$build/crashes"
    seeds=""
    [ -d "$root/fuzz/corpus/$target" ] && seeds="$root/fuzz/corpus/$target"
    dict=""
    [ -f "$root/fuzz/$target.dict" ] && dict="-dict=$root/fuzz/$target.dict"
    "$build/fuzz/fuzz_$target" "$build/corpus/$target" $seeds $dict -max_total_time="$seconds" \
        -max_len=65536 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$build/crashes/$target-" \
        -print_final_stats=1 -fork="${TW_FUZZ_JOBS:-4}"
done
