#!/usr/bin/env bash
# colour_transfer.sh BUILD_DIR: the colour paths between the program and the rest of an X
# session, with real pointer and key events: picking from the screen at scale factors 1 and
# 1.5 (a preview while moving, a click to take, Esc to give up), copying to and pasting from
# xclip, and dragging a swatch's colour from one running program onto another's input swatch.
set -euo pipefail
build=$1
here=$(dirname "$(realpath "$0")")
source "$here/session.sh"
source "$here/x_session.sh"
source "$here/window_grid.sh"

require_x_tools
require_tools xclip
program=$(realpath "$build/app/tinctara")
start_x_session

# A helper window whose every pixel differs from its neighbours: red counts the columns,
# green the rows, so a pick one device pixel off shows.
/usr/bin/python3 -c '
import sys
size = 256
sys.stdout.buffer.write(b"P6\n%d %d\n255\n" % (size, size) +
    bytes(v for y in range(size) for x in range(size) for v in (x, y, 64)))' >"$scratch/pattern.ppm"
display -immutable -title pattern -geometry +0+0 "$scratch/pattern.ppm" \
    >"$scratch/display.log" 2>&1 &
started_pids+=($!)
timeout 20 xdotool search --sync --onlyvisible --name '^pattern$' >/dev/null ||
    fail "the pattern window did not appear"

# start_tinctara SCALE X Y: runs a program at the scale factor, moves its window to the
# screen point, and sets $window; returns its PID in $started.
start_tinctara() {
    local before windows
    before=$(xdotool search --name '^Tinctara Ver  0\.04$' 2>/dev/null || true)
    (cd "$scratch" && exec env QT_SCALE_FACTOR="$1" "$program") >>"$scratch/tinctara.log" 2>&1 &
    started=$!
    started_pids+=("$started")
    wait_until 30 new_window "$before" || fail "no new Tinctara window appeared"
    window=$(new_window "$before")
    xdotool windowmove --sync "$window" "$2" "$3"
    xdotool windowactivate --sync "$window"
    scale=$1
}
new_window() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Tinctara Ver  0\.04$' 2>/dev/null); do
        grep -qx "$w" <<<"$1" || { echo "$w"; return 0; }
    done
    return 1
}

# The grid positions of window_grid.sh, times the scale factor.
scaled() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }'; }
# at COLUMN ROW: moves the pointer to that grid point of $window. Without --sync, which
# waits for a movement that never comes when the pointer is there already.
at() {
    xdotool mousemove --window "$window" "$(scaled "$(column_x "$1")")" "$(scaled "$(row_y "$2")")"
    sleep 0.1
}
# menu_entry KEY: the input swatch's context menu by the right button, then the entry's key.
menu_entry() {
    at 2 7.5
    xdotool click 3
    sleep 0.3
    xdotool key "$1"
    sleep 0.2
}
# The text of a box, copied out of it with Ctrl+A, Ctrl+C and read back through xclip.
box_text() {
    at "$1" "$2"
    xdotool click 1 key ctrl+a ctrl+c
    sleep 0.2
    xclip -selection clipboard -o
}
expect_hex() {
    local got
    got=$(box_text 1.5 3.5)
    [[ $got == "$1" ]] || fail "$2: InFFTXT reads '$got', expected '$1'"
}
# The colour the screen shows at a point, as RRGGBB.
screen_hex() {
    import -window root -depth 8 -crop "1x1+$1+$2" txt:- | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}
# pick X Y: starts a pick, moves the pointer there in steps and waits for the preview.
pick_moves_to() {
    menu_entry p
    xdotool mousemove --sync $(($1 + 9)) $(($2 + 9))
    xdotool mousemove --sync "$1" "$2"
}
input_swatch_screen_point() {
    local geometry x y
    geometry=$(xdotool getwindowgeometry --shell "$window")
    x=$(sed -n 's/^X=//p' <<<"$geometry")
    y=$(sed -n 's/^Y=//p' <<<"$geometry")
    echo "$((x + $(scaled "$swatch_x"))) $((y + $(scaled "$in_swatch_y")))"
}
await_input_swatch() {
    local point
    read -r -a point <<<"$(input_swatch_screen_point)"
    wait_until 10 test "$(screen_hex "${point[@]}")" = "$1" ||
        fail "$2: the input swatch shows $(screen_hex "${point[@]}"), expected $1"
}

# Picking at scale 1: the preview follows the pointer, a click takes the device pixel, Esc
# and the right button put back what was there.
start_tinctara 1 700 0
first=$window
pick_moves_to 101 57
picked=$(screen_hex 101 57)
[[ $picked == ????40 ]] || fail "101,57 is not on the pattern ($picked)"
await_input_swatch "$picked" "preview while picking"
import -window root "$scratch/picking.png"
xdotool click 1
expect_hex "$picked" "a pick at 101,57"
pick_moves_to 30 200
await_input_swatch "$(screen_hex 30 200)" "preview of the second pick"
xdotool key Escape
await_input_swatch "$picked" "after Esc"
expect_hex "$picked" "after Esc"
pick_moves_to 31 201
xdotool click 3
await_input_swatch "$picked" "after the right button"
expect_hex "$picked" "after the right button"

# Copying to xclip: the hex text, and the colour as application/x-color.
menu_entry h
[[ $(xclip -selection clipboard -o) == "$picked" ]] || fail "Copy RRGGBB gave '$(xclip -selection clipboard -o)'"
xclip -selection clipboard -t TARGETS -o | grep -qx application/x-color ||
    fail "the copy offers no application/x-color"
red=$((16#${picked:0:2})) green=$((16#${picked:2:2})) blue=$((16#${picked:4:2}))
menu_entry c
[[ $(xclip -selection clipboard -o) == "$red, $green, $blue" ]] ||
    fail "Copy R, G, B gave '$(xclip -selection clipboard -o)' for $picked"
menu_entry d
[[ $(xclip -selection clipboard -o) == $((red + 256 * green + 65536 * blue)) ]] ||
    fail "Copy 24-bit Value gave '$(xclip -selection clipboard -o)' for $picked"

# Pasting from xclip: text in a form users carry, then a bare application/x-color.
# xclip -quiet stays in the foreground, serving the selection until stopped.
paste_from_xclip() {
    xclip -selection clipboard -quiet "$@" >/dev/null 2>&1 &
    local xclip_pid=$!
    started_pids+=("$xclip_pid")
    sleep 0.3
    menu_entry v
    stop_process "$xclip_pid"
}
printf 'rgb(1, 2, 3)\n' >"$scratch/pasted.txt"
paste_from_xclip -i "$scratch/pasted.txt"
expect_hex 010203 "pasting rgb(1, 2, 3) from xclip"
printf '\x12\x12\x34\x34\x56\x56\xff\xff' >"$scratch/pasted.color"
paste_from_xclip -t application/x-color -i "$scratch/pasted.color"
expect_hex 123456 "pasting an application/x-color from xclip"

# Dragging the input swatch of one program onto the input swatch of another.
start_tinctara 1 700 440
second=$window
window=$first
read -r -a from <<<"$(input_swatch_screen_point)"
window=$second
read -r -a to <<<"$(input_swatch_screen_point)"
xdotool mousemove --sync "${from[0]}" "${from[1]}" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((from[0] + (to[0] - from[0]) * step / 8)) \
        $((from[1] + (to[1] - from[1]) * step / 8))
    sleep 0.1
done
xdotool mouseup 1
await_input_swatch 123456 "the second program after the drop"
expect_hex 123456 "the second program after the drop"
window=$first
expect_hex 123456 "the first program after its drag"

# Picking at scale 1.5: still the device pixel under the pointer, at odd device positions.
start_tinctara 1.5 300 300
for point in "77 45" "78 45" "77 46"; do
    read -r x y <<<"$point"
    pick_moves_to "$x" "$y"
    expected=$(screen_hex "$x" "$y")
    [[ $expected == ????40 ]] || fail "$x,$y is not on the pattern ($expected)"
    xdotool click 1
    expect_hex "$expected" "a pick at $x,$y at scale 1.5"
done
echo "e2e passed: picking at scale 1 and 1.5, copy and paste with xclip, drag between programs"
