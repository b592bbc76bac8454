#!/usr/bin/env bash
# Replays every chapter this build holds from the progress panel, as a player who has reached the
# end would: from the park's second part (every chapter unlocked), pause, open the progress
# panel, choose the chapter and confirm twice; the chapter must start with only SceneStarted
# recorded and its own starting items (those its beat sheet says a player brings, in slot order),
# and the autoplayer must then finish it and open the scene that follows (the next chapter built,
# else the end scene).
set -uo pipefail
program=$1 content=$2 run=$3
shift 3
rm -rf "$run"
mkdir -p "$run"

chapters=$(grep -o '"index": *[0-9]*' "$content/scenes/index.json" | grep -o '[0-9]*$' |
  awk '$1 >= 2 && $1 <= 13' | sort -n)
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
# The quiet moment the replays start from: the park turning back into the field, no dialogue and no
# fade to black for 18 s.
start=(--scene 13 --checkpoints SceneStarted,PRKMemoryReady,PRKMemoryUsed,PRKSecondPartStarted)

passed=0
failed=0
# The saved inventory a chapter starts with, as `expect saved inventory` shows it ("Gel:0, ...").
starting_items() {
  local sheet
  sheet=$(ls "$content/devtools/beats/$(printf %02d "$1")"_*.json 2> /dev/null | head -n 1)
  [ -n "$sheet" ] || return
  grep -o '"items": *\[[^]]*\]' "$sheet" | head -n 1 | sed 's/^[^[]*\[//; s/\]$//' |
    awk '{ n = split($0, names, /", *"/); out = ""
           for (i = 1; i <= n; i++) { gsub(/"/, "", names[i]); if (names[i] != "") out = out (out ? ", " : "") names[i] ":" (i - 1) }
           print out }'
}

for c in $chapters; do
  goal=$(next_scene "$c")
  items=$(starting_items "$c")
  script="$run/replay-$c.tws"
  cat > "$script" <<SCRIPT
wait-until scene 13 timeout 20
wait 3.5
tap @InGameUI/Canvas/MainMenu/Buttons/PauseButton
wait 1
tap @InGameUI/Canvas/PanelPause/Body/Progress
wait 1
tap @InGameUI/Canvas/PanelProgress/Body/Chapters/Chapter$c
wait 0.5
tap @InGameUI/Canvas/PanelProgress/Body/ConfirmationText
wait 0.5
tap @InGameUI/Canvas/PanelProgress/Body/FinalConfirmationText
wait-until scene 15 timeout 30
wait-until scene $c timeout 30
expect saved checkPoints "SceneStarted"
expect saved inventory "$items"
wait-until scene $goal timeout 1200
SCRIPT
  mkdir -p "$run/$c"
  if "$program" --headless --content "$content" --data-dir "$run/$c" "${start[@]}" --autoplay \
      --until-scene "$goal" --script "$script" "$@" > "$run/$c.log" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "replaying chapter $c did not reach scene $goal:"
    tail -n 5 "$run/$c.log"
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
