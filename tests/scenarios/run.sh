#!/usr/bin/env bash
# Runs one scenario script headless with a fresh data folder. A line "# options: ..." in the script
# gives extra command-line options (for example --language ja or --ads none), quoted as in a shell
# where a value holds spaces (--items "Bird Toy,Gel"); "{tests}" in them stands for the tests folder.
set -euo pipefail
program=$1 script=$2 run=$3 content=$4
rm -rf "$run"
mkdir -p "$run/data"
tests=$(cd "$(dirname "$script")/.." && pwd)
line=$(sed -n 's/^# options: *//p' "$script" | head -n 1 | sed "s|{tests}|$tests|g")
options=()
if [ -n "$line" ]; then
  mapfile -d '' options < <(printf '%s' "$line" | xargs printf '%s\0')
fi
cd "$run"
exec "$program" --headless --content "$content" --data-dir "$run/data" --script "$script" "${options[@]}"
