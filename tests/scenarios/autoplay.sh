#!/usr/bin/env bash
# Plays from the boot scene with an empty data folder to scene GOAL with the autoplayer.
set -euo pipefail
program=$1 content=$2 run=$3 goal=$4
shift 4
rm -rf "$run"
mkdir -p "$run"
exec "$program" --headless --content "$content" --data-dir "$run" --autoplay --until-scene "$goal" "$@"
