#!/usr/bin/env bash
# Runs the showcase in a real window on the current X display and drags the mouse across it:
# press at the plate (the centre column, low down), 200 pixels to the right, let go.
# Usage: window-drag.sh SHOWCASE PICTURE REPORT
set -euo pipefail
showcase=$1 picture=$2 report=$3
SDL_VIDEODRIVER=x11 "$showcase" --until-release --frames 3000 --screenshot "$picture" --report "$report" &
pid=$!
wid=$(xdotool search --sync --onlyvisible --name 'Zestrolla showcase' | head -n 1)
drag() {
  # The press must reach a window that has the pointer's focus, even on a busy machine.
  xdotool windowfocus --sync "$wid" || true
  xdotool mousemove --window "$wid" 270 880 mousedown 1
  for x in 290 320 350 380 410 440 470; do
    xdotool mousemove --window "$wid" "$x" 880
  done
  xdotool mouseup 1
}
# A window that is mapped may still miss the first drag while it starts up: the showcase
# ends ten frames after a release it heard, so drag again until it has gone.
for attempt in 1 2 3 4 5; do
  drag
  for wait in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 "$pid" 2> /dev/null || break 2
    sleep 0.2
  done
done
wait "$pid"
