#!/usr/bin/env bash
# Runs the game in a real window on the current X display with a rewarded video asked for
# (--try-ad), takes a picture of the window while the ad's panel is up, and presses the
# panel's close button before the video's end.
# Usage: window-ad.sh GAME DATA-DIR ADS-CONFIG PICTURE LOG OUT
set -euo pipefail
game=$1 data=$2 config=$3 picture=$4 log=$5 out=$6
SDL_VIDEODRIVER=x11 "$game" --data-dir "$data" --ads-config "$config" --try-ad rewarded --frames 900 \
  > "$out" 2> "$log" &
pid=$!
# The panel writes where its close button is once the button shows.
for _ in $(seq 1 900); do
  grep -q "Ads panel: close button at" "$log" && break
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.1
done
place=$(grep -m 1 -o "close button at [0-9]*,[0-9]*" "$log")
place=${place#close button at }
wid=$(xdotool search --onlyvisible --name 'Zestrolla' | head -n 1)
# The window shows a frame or two behind the log: let the button reach the screen first.
sleep 0.5
import -window "$wid" "$picture"
# A window that has just been mapped can miss a press on a busy machine: press again until
# the ad has closed (or the game has ended).
for _ in $(seq 1 10); do
  xdotool windowfocus --sync "$wid" || true
  xdotool mousemove --window "$wid" "${place%,*}" "${place#*,}" click 1
  for _ in $(seq 1 20); do
    grep -q "OnRewardVideoClosed" "$log" && break 2
    kill -0 "$pid" 2> /dev/null || break 2
    sleep 0.1
  done
done
wait "$pid"
