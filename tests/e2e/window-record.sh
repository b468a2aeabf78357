#!/usr/bin/env bash
# Plays the game by hand in a real window on the current X display, recorded: clicks start the
# song, then the mouse drags the plate left and right for a few seconds, and SIGTERM ends the run.
# Usage: window-record.sh GAME DATA-DIR SONG RECORDING REPORT LOG
set -euo pipefail
game=$1 data=$2 song=$3 recording=$4 report=$5 log=$6
SDL_VIDEODRIVER=x11 "$game" --data-dir "$data" --song "$song" --record "$recording" --report json \
  > "$report" 2> "$log" &
pid=$!
wid=$(xdotool search --sync --onlyvisible --name '^Zestrolla$' | head -n 1)
sleep 2
# The start prompt takes a touch anywhere. A window still loading on a busy machine misses
# presses, so press until the run has started (the log says so), for up to 30 s.
for press in $(seq 1 60); do
  xdotool windowfocus --sync "$wid" || true
  xdotool mousemove --window "$wid" 270 700 click 1
  sleep 0.5
  if grep -q "EVENT NAME: song_start" "$log"; then break; fi
done
# Then the finger goes down and steers, lifted after each sweep.
for round in 1 2 3 4 5; do
  xdotool mousemove --window "$wid" 270 800 mousedown 1
  for x in 300 340 380 420 460 420 380 340 300 260 220 180 140 100 140 180 220 260; do
    xdotool mousemove --window "$wid" "$x" 800
    sleep 0.05
  done
  xdotool mouseup 1
done
sleep 0.5
kill -TERM "$pid"
wait "$pid"
