#!/usr/bin/env bash
# spoken_pick.sh PROGRAM: a pick from the screen as a screen reader hears it, through the AT-SPI
# bus in a private X server: the magnifier focused by its name as the pick begins, the pixel
# under the pointer told after each of two moves, Ctrl++, Ctrl+= and Ctrl+- zooming it, and
# Return taking the last.
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/session.sh"
source "$here/x_session.sh"
source "$here/x_pattern.sh"
source "$here/x_pick.sh"

require_x_tools
require_tools dbus-daemon dbus-send xwininfo /usr/libexec/at-spi-bus-launcher
readonly Name="Pick from screen: Return takes, Esc gives up"

start_x_session 1280x1024x24
start_accessibility_bus
# The root's pixel at x,y is (x mod 256, y mod 256, 64).
tile_root

# Listening before the program starts, as a screen reader runs before it.
/usr/bin/python3 "$here/atspi_events.py" >"$scratch/heard.txt" 2>"$scratch/listener.log" &
started_pids+=($!)
wait_until 20 grep -qx listening "$scratch/heard.txt" || fail "the AT-SPI listener did not start"

# heard_last TEXT: the last description told on the magnifier is TEXT.
heard_last() {
    [[ $(awk -F '\t' -v name="$Name" \
        '$1 ~ /accessible-description/ && $2 == name { last = $3 } END { print last }' \
        "$scratch/heard.txt") == "$1" ]]
}
# heard EVENT: an event of the kind (an awk pattern) was heard on the magnifier.
heard() {
    awk -F '\t' -v name="$Name" -v kind="$1" '$1 ~ kind && $2 == name { found = 1 }
        END { exit !found }' "$scratch/heard.txt"
}
magnifier_height() { xwininfo -id "$(magnifier)" | sed -n 's/^ *Height: *//p'; }
height_is() { [[ $(magnifier_height) == "$1" ]]; }

move_to 10 10
windows_before=$(window_ids)
(cd "$scratch" && exec env LANGUAGE=en QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" --pick \
    --print) >"$scratch/pick.out" 2>"$scratch/pick.log" &
pick_pid=$!
started_pids+=("$pick_pid")
wait_until 30 pointer_held || fail "the pick did not take the pointer"

move_to 100 120
wait_until 10 heard '^window:activate' || fail "no window \"$Name\" was heard activated"
wait_until 10 heard '^focus:' || fail "no focus on \"$Name\" was heard"
wait_until 10 heard_last "647840, 24-bit 4225124, ≈ dark olive green; 1 pixel at 100, 120" ||
    fail "after the first move the magnifier told: $(tail -n 3 "$scratch/heard.txt")"
move_to 200 60
wait_until 10 heard_last "C83C40, 24-bit 4209864, ≈ crimson; 1 pixel at 200, 60" ||
    fail "after the second move the magnifier told: $(tail -n 3 "$scratch/heard.txt")"

# The picture is 15 device pixels a side at every zoom: from 8x to 10x it grows by 30, from 10x to
# 12x by 30 more, and the caption below it stays as it is.
[[ -n $(magnifier) ]] || fail "no magnifier beside the pointer"
at8=$(magnifier_height)
xdotool key ctrl+plus
wait_until 10 height_is $((at8 + 30)) || fail "Ctrl++ left the magnifier $(magnifier_height) high"
xdotool key ctrl+equal
wait_until 10 height_is $((at8 + 60)) || fail "Ctrl+= left the magnifier $(magnifier_height) high"
xdotool key ctrl+minus ctrl+KP_Subtract
wait_until 10 height_is "$at8" || fail "Ctrl+- left the magnifier $(magnifier_height) high"
xdotool key plus minus
sleep 0.3
height_is "$at8" || fail "+ or - alone zoomed the magnifier to $(magnifier_height)"

xdotool key Return
pick_ended() { ! kill -0 "$pick_pid" 2>/dev/null; }
wait_until 30 pick_ended || fail "the pick did not end on Return"
status=0
wait "$pick_pid" || status=$?
((status == 0)) || fail "--pick --print ended with $status"
[[ $(cut -d' ' -f1 "$scratch/pick.out") == C83C40 ]] || fail "picked $(cat "$scratch/pick.out")"
echo "spoken pick: focus, two readouts, the zoom keys and the take heard"
