#!/bin/sh
# Builds the synthesiser and regenerates every clip under content/audio, then measures them.
# Usage: scripts/make-audio.sh [clip...]   (no names: all clips and content/audio/clips.md)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-synth"
cmake -S "$root/tools" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tw_synth -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
"$build/tw_synth" "$root/content/audio" "$@"
"$build/tw_synth" --measure "$root/content/audio"
