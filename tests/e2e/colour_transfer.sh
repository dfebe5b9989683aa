#!/usr/bin/env bash
# colour_transfer.sh BUILD_DIR VERSION: the colour paths between the program and the rest of an X
# session, with real pointer and key events: picking from the screen at scale factors 1 and
# 1.5 (a preview while moving, a click to take, Esc to give up), copying to and pasting from
# xclip, and dragging a swatch's colour from one running program onto another's input swatch.
set -euo pipefail
build=$1
version=$2
here=$(dirname "$(realpath "$0")")
source "$here/session.sh"
source "$here/x_session.sh"
source "$here/x_pattern.sh"
source "$here/window_grid.sh"

require_x_tools
require_tools xclip
# The drag is followed by its cursor, which Qt takes from the cursor theme: without one the
# cursor never changes during a drag.
[[ -d /usr/share/icons/Adwaita/cursors ]] ||
    fail "adwaita-icon-theme is not installed; run tools/setup-debian.sh --test"
export XCURSOR_PATH=/usr/share/icons XCURSOR_THEME=Adwaita
program=$(realpath "$build/app/tinctara")
caption=$(caption_pattern "$version")
start_x_session 1280x1024x24

# A helper window whose every pixel differs from its neighbours.
show_pattern +0+0

# start_tinctara SCALE X Y: runs a program at the scale factor, moves its window to the
# screen point, and sets $window; returns its PID in $started.
start_tinctara() {
    local before
    before=$(xdotool search --name "$caption" 2>/dev/null || true)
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
    for w in $(xdotool search --onlyvisible --name "$caption" 2>/dev/null); do
        grep -qx "$w" <<<"$1" || { echo "$w"; return 0; }
    done
    return 1
}

# The grid positions of window_grid.sh, times the scale factor.
scaled() { LC_ALL=C awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }'; }
# at COLUMN ROW: moves the pointer to that grid point of $window. Without --sync, which
# waits for a movement that never comes when the pointer is there already.
at() {
    local x y corner
    x=$(scaled "$(column_x "$1")") y=$(scaled "$(row_y "$2")")
    xdotool mousemove --window "$window" "$x" "$y"
    corner=$(xwininfo -id "$window")
    x=$(($(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$corner") + x))
    y=$(($(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$corner") + y))
    wait_until 10 pointer_at "$x" "$y" || fail "the pointer did not reach $x,$y"
}
pointer_at() {
    [[ $(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | paste -sd ' ') == "$1 $2" ]]
}
pointer() { /usr/bin/python3 "$here/x_pointer.py" "$@"; }
# The programs' windows on the screen now: their main windows, and an open menu or drag patch;
# not a pick's magnifier, a tooltip window.
visible_windows() {
    local id count=0
    for id in $(xdotool search --onlyvisible --class '^tinctara$' 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _TOOLTIP || count=$((count + 1))
    done
    echo "$count"
}
# menu_entry KEY: the input swatch's context menu by the right button, then the entry's key,
# each once the menu is there to take it; returns when the menu has closed.
menu_entry() {
    local closed
    at 2 7.5
    closed=$(visible_windows)
    right_click
    wait_until 10 windows_shown -gt "$closed" || fail "the swatch's menu did not open"
    xdotool key "$1"
    wait_until 10 windows_shown -eq "$closed" || fail "the menu stayed open after $1"
}
windows_shown() { test "$(visible_windows)" "$@"; }
# Two presses of a button within the toolkit's double-click interval of 400 ms are a double
# click, which opens no menu: nothing shows when that time is over, so it is slept away. Times
# are microseconds: EPOCHREALTIME's digits, whichever decimal separator the locale gives it.
right_clicked_at=0
right_click() {
    local wait=$((right_clicked_at + 450000 - ${EPOCHREALTIME//[!0-9]/}))
    ((wait <= 0)) || sleep "$(printf '0.%06d' "$wait")"
    xdotool click 3
    right_clicked_at=${EPOCHREALTIME//[!0-9]/}
}
# serve_clipboard FILE [TARGET]: xclip offers the file's bytes as the clipboard, by default as
# text; returns once xclip owns the clipboard. xclip -quiet stays in the foreground, serving
# until stopped or until another program takes the clipboard; its PID is in $clipboard_pid.
serve_clipboard() {
    local target=()
    [[ -z ${2:-} ]] || target=(-t "$2")
    xclip -selection clipboard -quiet "${target[@]}" -i "$1" >/dev/null 2>&1 &
    clipboard_pid=$!
    started_pids+=("$clipboard_pid")
    wait_until 10 clipboard_holds "$1" "${target[@]}" || fail "xclip did not take the clipboard"
}
# clipboard_holds FILE [-t TARGET]: whether the clipboard's owner gives the file's bytes.
clipboard_holds() {
    cmp -s "$1" <(xclip -selection clipboard "${@:2}" -o 2>/dev/null)
}
clipboard_changed() { ! clipboard_holds "$scratch/marker.txt"; }
# copied_by COMMAND...: sets $copied to the clipboard's text after the command copies into it.
# A marker goes to the clipboard first, so that a copy of the text already there still shows.
copied_by() {
    printf 'nothing copied yet' >"$scratch/marker.txt"
    serve_clipboard "$scratch/marker.txt"
    "$@"
    wait_until 10 clipboard_changed || fail "$* copied nothing"
    stop_process "$clipboard_pid"
    copied=$(xclip -selection clipboard -o)
}
# The text of a box, copied out of it with Ctrl+A, Ctrl+C and read back through xclip.
box_text() {
    at "$1" "$2"
    copied_by xdotool click 1 key ctrl+a ctrl+c
}
expect_hex() {
    box_text 1.5 3.5
    [[ $copied == "$1" ]] || fail "$2: InFFTXT reads '$copied', expected '$1'"
}
cursor_is() { test "$(pointer cursor)" = "$1"; }
cursor_differs() { ! cursor_is "$1"; }
screen_shows() { test "$(screen_hex "$1" "$2")" = "$3"; }
# pick_moves_to X Y: starts a pick, moves the pointer there in steps and waits for the preview
# of the pattern's pixel there, which it leaves in $expected.
pick_moves_to() {
    menu_entry p
    xdotool mousemove --sync $(($1 + 9)) $(($2 + 9))
    xdotool mousemove --sync "$1" "$2"
    expected=$(screen_hex "$1" "$2")
    [[ $expected == ????40 ]] || fail "$1,$2 is not on the pattern ($expected)"
    await_input_swatch "$expected" "the preview at $1,$2"
}
# A click takes the pick; until the program lets go of the pointer, the next click is its too.
take_pick() {
    xdotool click 1
    wait_until 10 pointer free || fail "the pick still holds the pointer after its click"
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
    wait_until 10 screen_shows "${point[@]}" "$1" ||
        fail "$2: the input swatch shows $(screen_hex "${point[@]}"), expected $1"
}

# Picking at scale 1: the preview follows the pointer, a click takes the device pixel, Esc
# and the right button put back what was there.
start_tinctara 1 700 0
first=$window
pick_moves_to 101 57
picked=$expected
import -window root "$scratch/picking.png"
take_pick
expect_hex "$picked" "a pick at 101,57"
pick_moves_to 30 200
xdotool key Escape
await_input_swatch "$picked" "after Esc"
expect_hex "$picked" "after Esc"
pick_moves_to 31 201
right_click
await_input_swatch "$picked" "after the right button"
expect_hex "$picked" "after the right button"

# Copying to xclip: the hex text, and the colour as application/x-color.
copied_by menu_entry h
[[ $copied == "$picked" ]] || fail "Copy RRGGBB gave '$copied'"
xclip -selection clipboard -t TARGETS -o | grep -qx application/x-color ||
    fail "the copy offers no application/x-color"
red=$((16#${picked:0:2})) green=$((16#${picked:2:2})) blue=$((16#${picked:4:2}))
copied_by menu_entry c
[[ $copied == "$red, $green, $blue" ]] || fail "Copy R, G, B gave '$copied' for $picked"
copied_by menu_entry d
[[ $copied == $((red + 256 * green + 65536 * blue)) ]] ||
    fail "Copy 24-bit Value gave '$copied' for $picked"

# Pasting from xclip: text in a form users carry, then a bare application/x-color.
# paste_from_xclip HEX FILE [TARGET]: xclip serves until the input swatch shows the paste.
paste_from_xclip() {
    serve_clipboard "$2" "${3:-}"
    menu_entry v
    await_input_swatch "$1" "the paste of $(basename "$2")"
    stop_process "$clipboard_pid"
}
printf 'rgb(1, 2, 3)\n' >"$scratch/pasted.txt"
paste_from_xclip 010203 "$scratch/pasted.txt"
expect_hex 010203 "pasting rgb(1, 2, 3) from xclip"
printf '\x12\x12\x34\x34\x56\x56\xff\xff' >"$scratch/pasted.color"
paste_from_xclip 123456 "$scratch/pasted.color" application/x-color
expect_hex 123456 "pasting an application/x-color from xclip"

# Dragging the input swatch of one program onto the input swatch of another.
start_tinctara 1 700 440
second=$window
window=$first
read -r -a from <<<"$(input_swatch_screen_point)"
window=$second
read -r -a to <<<"$(input_swatch_screen_point)"
# The cursor tells how far the drag has come: a drop is answered by another program only in
# messages to the dragging one, which no other client sees.
xdotool mousemove --sync "${from[0]}" "${from[1]}"
arrow=$(pointer cursor)
xdotool mousedown 1
# A few pixels within the swatch start the drag, over a swatch that takes the drop.
xdotool mousemove --sync "${from[0]}" $((from[1] + 16))
wait_until 10 cursor_differs "$arrow" || fail "the drag did not start"
droppable=$(pointer cursor)
# Off every window, where nothing takes a drop; from there the target swatch is the only place
# whose answer can bring the droppable cursor back.
xdotool mousemove --sync 1240 "${from[1]}"
wait_until 10 cursor_differs "$droppable" || fail "the cursor offers a drop off every window"
xdotool mousemove --sync "${to[0]}" "${to[1]}"
wait_until 10 cursor_is "$droppable" || fail "the second program's swatch takes no drop"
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
    take_pick
    expect_hex "$expected" "a pick at $x,$y at scale 1.5"
done
echo "e2e passed: picking at scale 1 and 1.5, copy and paste with xclip, drag between programs"
