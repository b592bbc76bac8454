#!/usr/bin/env bash
# Continues the story from every save a player's game writes and from games killed at random
# moments, and checks that it can still be finished.
#
# 1. The autoplayer plays from the boot scene to scene GOAL, keeping a copy of the save file after
#    every save it writes (each checkpoint, pickup, use and chapter entry). For each copy, a fresh
#    run starts from the boot scene with that save, continues the chapter from the title screen and
#    must open the scene that follows it (the next chapter built, else the end scene).
# 2. KILLS runs (default 16; 0 skips) play from an empty folder and are killed (SIGKILL) at moments
#    spread over the length of the first run; each must then be continued to scene GOAL.
# SAMPLE=N continues from every Nth copy only (the sanitizer build, where every run is slow); JOBS=N
# runs N continuations at once.
set -uo pipefail
program=$1 content=$2 run=$3 goal=$4
shift 4
kills=${KILLS:-16}
sample=${SAMPLE:-1}
rm -rf "$run"
mkdir -p "$run/full" "$run/snapshots"

# The chapters this build holds, from the scene index.
chapters=$(grep -o '"index": *[0-9]*' "$content/scenes/index.json" | grep -o '[0-9]*$' |
  awk '$1 >= 2 && $1 <= 13' | sort -n)
# Every chapter opens the one after it in the build order; a chapter not built yet leaves the story
# at the end scene, even when a later one is built.
next_scene() {
  local next=$(($1 + 1))
  for c in $chapters; do
    if [ "$c" -eq "$next" ]; then
      echo "$c"
      return
    fi
  done
  echo 14
}

start=$(date +%s.%N)
if ! "$program" --headless --content "$content" --data-dir "$run/full" --autoplay --until-scene "$goal" \
    --snapshots "$run/snapshots" "$@" > "$run/full.log" 2>&1; then
  cat "$run/full.log"
  echo "0 passed, 1 failed"
  exit 1
fi
full=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')

# Plays on from the save in folder $1 to scene $2, JOBS at a time (default 2, as many as a CI
# machine has cores); $3 says where the save came from. The outcome lands in $1.result.
jobs=${JOBS:-2}
args=("$@")
continue_to() {
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n
  done
  (
    if "$program" --headless --content "$content" --data-dir "$1" --autoplay --until-scene "$2" "${args[@]}" \
        > "$1.log" 2>&1; then
      echo pass > "$1.result"
    else
      { echo "continuing from $3 did not reach scene $2:"; tail -n 5 "$1.log"; } > "$1.result"
    fi
  ) &
}

n=0
for snapshot in $(ls "$run/snapshots" | sort -t- -k2,2n); do
  n=$((n + 1))
  [ $(((n - 1) % sample)) -eq 0 ] || continue
  data="$run/continue/${snapshot%.dat}"
  mkdir -p "$data"
  cp "$run/snapshots/$snapshot" "$data/gameInfo.dat"
  continue_to "$data" "$(next_scene "${snapshot%%-*}")" "$snapshot"
done

for k in $(seq 1 "$kills"); do
  at=$(awk -v f="$full" -v k="$k" -v n="$kills" 'BEGIN { printf "%.3f", f * k / (n + 1) }')
  data="$run/killed/$k"
  mkdir -p "$data"
  # --foreground: timeout kills the game alone and waits until it has gone; without it, timeout
  # kills itself with the game's group and returns while the game may still be tearing down with
  # its data folder locked, and the continuation finds "already running".
  timeout --foreground -s KILL "$at" "$program" --headless --content "$content" --data-dir "$data" \
    --autoplay --until-scene "$goal" "$@" > "$data.first.log" 2>&1
  cp -r "$data" "$data.as-killed"
  continue_to "$data" "$goal" "a run killed after $at s"
done
wait

passed=0
failed=0
for result in "$run"/continue/*.result "$run"/killed/*.result; do
  [ -e "$result" ] || continue
  if [ "$(cat "$result")" = pass ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    cat "$result"
  fi
done
echo "$passed passed, $failed failed ($n saves, $kills killed runs; the full run took ${full} s)"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
