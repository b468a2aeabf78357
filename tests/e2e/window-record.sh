#!/usr/bin/env bash
# Plays the game by hand in a real window on the current X display, recorded: a click starts the
# song, then the mouse drags the plate left and right for a few seconds, and SIGTERM ends the run.
# Usage: window-record.sh GAME DATA-DIR SONG RECORDING REPORT LOG
set -euo pipefail
game=$1 data=$2 song=$3 recording=$4 report=$5 log=$6
SDL_VIDEODRIVER=x11 "$game" --data-dir "$data" --song "$song" --record "$recording" --report json \
  > "$report" 2> "$log" &
pid=$!
wid=$(xdotool search --sync --onlyvisible --name '^Zestrolla$' | head -n 1)
sleep 2
xdotool windowfocus --sync "$wid" || true
# The start prompt takes a touch anywhere; then the finger stays down and steers.
xdotool mousemove --window "$wid" 270 700 click 1
sleep 1
xdotool mousemove --window "$wid" 270 800 mousedown 1
for round in 1 2 3 4; do
  for x in 300 340 380 420 460 420 380 340 300 260 220 180 140 100 140 180 220 260; do
    xdotool mousemove --window "$wid" "$x" 800
    sleep 0.05
  done
done
xdotool mouseup 1
sleep 0.5
kill -TERM "$pid"
wait "$pid"
