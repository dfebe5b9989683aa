#!/usr/bin/env bash
# screenshot.sh BINARY OUT.png [DELAY]: opens the program in a fresh Xvfb with openbox and saves
# a screenshot of the whole screen, for looking at the window as a user would see it.
set -euo pipefail
binary=$(realpath "$1"); out=$(realpath -m "$2"); delay=${3:-3}
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 "${SCREEN:-1920x1440x24}" -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
sleep 1
workdir=$(mktemp -d)
(cd "$workdir" && DISPLAY=$display "$binary" >/dev/null 2>&1 &)
sleep "$delay"
DISPLAY=$display import -window root "$out"
DISPLAY=$display xwininfo -root -tree | grep -i tinctara || true
pkill -f "$binary" || true
kill $xvfb
