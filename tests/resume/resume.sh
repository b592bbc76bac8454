#!/usr/bin/env bash
# Continues every chapter from every checkpoint a player records and checks that it can still be
# finished. First the autoplayer plays from the boot scene to scene GOAL keeping a copy of the save
# file after each checkpoint; then, for each copy, a fresh run starts from the boot scene with that
# save, continues the chapter from the title screen and must reach the next chapter.
set -uo pipefail
program=$1 content=$2 run=$3 goal=$4
shift 4
rm -rf "$run"
mkdir -p "$run/full" "$run/snapshots"
if ! "$program" --headless --content "$content" --data-dir "$run/full" --autoplay --until-scene "$goal" \
    --snapshots "$run/snapshots" "$@" > "$run/full.log" 2>&1; then
  cat "$run/full.log"
  echo "0 passed, 1 failed"
  exit 1
fi
passed=0
failed=0
for snapshot in $(ls "$run/snapshots" | sort -t- -k1,1n -k2,2n); do
  scene=${snapshot%%-*}
  next=$((scene + 1))
  data="$run/continue/${snapshot%.dat}"
  mkdir -p "$data"
  cp "$run/snapshots/$snapshot" "$data/gameInfo.dat"
  if "$program" --headless --content "$content" --data-dir "$data" --autoplay --until-scene "$next" "$@" \
      > "$data.log" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "continuing from $snapshot did not reach scene $next:"
    tail -n 5 "$data.log"
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
