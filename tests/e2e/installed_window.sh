#!/usr/bin/env bash
# installed_window.sh CMAKE BUILD_DIR VERSION: installs BUILD_DIR into a scratch prefix, runs the
# installed program in a private X server under a Japanese UTF-8 locale, and works it with real
# clicks and key presses as a user would: hex and 24-bit input through the access keys, Black
# Tune, a layout pass from a swatch click, two sample log records, hex and 24-bit input through
# Return and the keypad's Enter, and Exit. The window's caption names VERSION, the build's, and
# the window carries the program's icon, which the window manager lists.
set -euo pipefail
cmake=$1
build=$2
version=$3
here=$(dirname "$(realpath "$0")")
source "$here/session.sh"
source "$here/x_session.sh"
source "$here/window_grid.sh"
source "$here/sample_log.sh"

require_x_tools
require_tools xprop
"$cmake" --install "$build" --prefix "$scratch/prefix" >"$scratch/install.out" 2>&1 ||
    fail "cmake --install $build failed: $(<"$scratch/install.out")"
program=$scratch/prefix/bin/tinctara
[[ -x $program ]] || fail "cmake --install put no program at bin/tinctara"

start_x_session 1280x1024x24
workdir=$scratch/work
mkdir "$workdir"
(cd "$workdir" && exec env LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 "$program") \
    >"$scratch/tinctara.log" 2>&1 &
app_pid=$!

windows=$(visible_windows 30 --name "$(caption_pattern "$version")") ||
    fail "no window named \"Tinctara Ver  $version\" appeared"
window=${windows%%$'\n'*}

# The icon at both sizes, from an installed theme or else built in (Qt searches no theme in the
# scratch prefix), on a window that the window manager lists.
# The icons come a moment after the first paint.
icon_at_both_sizes() {
    icon=$(xprop -id "$window" _NET_WM_ICON)
    [[ $icon == *"Icon (48 x 48):"* && $icon == *"Icon (128 x 128):"* ]]
}
wait_until 10 icon_at_both_sizes ||
    fail "the window carries no 48 and 128 px _NET_WM_ICON: ${icon:0:200}"
[[ "$(xprop -root _NET_CLIENT_LIST)," == *" $(printf '0x%x' "$window"),"* ]] ||
    fail "the window manager does not list the window in _NET_CLIENT_LIST"

xdotool windowactivate --sync "$window"
xdotool windowfocus --sync "$window"

# The frame takes its share of the outer 431 x 577 pixels; the grid must still fit.
geometry=$(xdotool getwindowgeometry --shell "$window")
width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
((width >= $(column_x 4) && width < 431 && height >= $(row_y 19) && height < 577)) ||
    fail "client area is ${width}x${height} pixels, not the start-up outer size less a frame"

white=255,255,255 orange=255,128,0 blue_one=0,0,1
await_swatches "$white" "$white"

# Hex input (InFFTXT, row 3) taken by Alt+F. Red comes from the low byte of the 24-bit value.
type_into 1.5 3.5 ff8000
xdotool key alt+f
await_pixel "$swatch_x" "$in_swatch_y" "$orange" "Alt+F on ff8000: input swatch"
expect_pixel "$swatch_x" "$out_swatch_y" "$white" "the output side before any tuning"

# A comment with spaces to trim and a comma kept as it is (CommentTXT, row 17), then Black Tune
# copies the input to the output, and the first record goes to both logs.
type_into 1.5 17.5 "  e2e, orange  "
xdotool key alt+b
await_swatches "$orange" "$orange"
expect_record "e2e, orange" "InClr,255,128,0,33023,DecHexFF8000" "OutClr,255,128,0,33023,DecHexFF8000"
press_write_to_log xdotool key alt+r
expect_logs

# A 24-bit value (In1677TXT, row 4) taken by Alt+1: 65536 is blue 1. The output stays orange,
# so the two swatches now show where each begins and ends.
type_into 1.5 4.5 65536
xdotool key alt+1
await_swatches "$blue_one" "$orange"
expect_swatch_edges "$blue_one" "$orange"

# A click on the input swatch lays the window out again, which puts back the comment's default.
type_into 1.5 17.5 "lost by the layout pass"
click 2 7.5
expect_record "Comment to Log-Write" "InClr,0,0,1,65536,DecHex000001" "OutClr,255,128,0,33023,DecHexFF8000"
press_write_to_log xdotool key alt+r
expect_logs
await_swatches "$blue_one" "$orange"

# Return in the hex box and the keypad's Enter in the 24-bit box press the buttons beside them.
type_into 1.5 3.5 00ff00
xdotool key Return
await_pixel "$swatch_x" "$in_swatch_y" 0,255,0 "Return on 00ff00: input swatch"
type_into 1.5 4.5 255
xdotool key KP_Enter
await_pixel "$swatch_x" "$in_swatch_y" 255,0,0 "keypad Enter on 255: input swatch"
expect_pixel "$swatch_x" "$out_swatch_y" "$orange" "the output side after Enter"

# Alt+X ends the program, and it writes nothing on the way out.
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
cp -r "$workdir" "$scratch/before-exit"
xdotool key alt+x
wait_until 10 program_ended || fail "Alt+X (Exit &X) did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=
((status == 0)) || fail "the program exited with status $status after Alt+X"
diff -r "$scratch/before-exit" "$workdir" >&2 || fail "the program changed its working directory on exit"
echo "e2e passed: installed window with its icon driven through hex, 24-bit, Black Tune, layout, log, Enter and exit"
