#!/bin/sh
# Builds the save file reader's fuzz target with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for the given number of seconds (default 600).
# Seeds come from fuzz/corpus/save_reader; new inputs go to build-platform-fuzz/corpus/save_reader,
# and any crash is written to build-platform-fuzz/crashes/.
set -eu
seconds="${1:-600}"
case "$seconds" in
    ''|*[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;;
esac
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-platform-fuzz"
# Coverage feedback has to reach the reader's library, not only the target's own file.
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DTW_FUZZ=ON -DTW_TESTS=OFF -DTW_BENCH=OFF \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
ninja -C "$build" fuzz_save_reader
mkdir -p "$build/corpus/save_reader" "$build/crashes"
exec "$build/fuzz/fuzz_save_reader" "$build/corpus/save_reader" "$root/fuzz/corpus/save_reader" \
    -dict="$root/fuzz/save_reader.dict" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$build/crashes/" -print_final_stats=1 \
    -fork="${TW_FUZZ_JOBS:-4}"
