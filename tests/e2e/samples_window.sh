#!/usr/bin/env bash
# samples_window.sh BUILD_DIR VERSION: the Samples window of the running program in a private X
# server: Ctrl+L opens it over the log the program wrote, a record written while it is open shows
# in it, and a double click on that row makes its input colour the main window's.
set -euo pipefail
build=$1
version=$2
here=$(dirname "$(realpath "$0")")
source "$here/session.sh"
source "$here/x_session.sh"
source "$here/window_grid.sh"

require_x_tools
program=$(realpath "$build/app/tinctara")
start_x_session 1280x1024x24
workdir=$scratch/work
mkdir "$workdir"
(cd "$workdir" && exec env LANG=ja_JP.UTF-8 "$program") >"$scratch/tinctara.log" 2>&1 &
app_pid=$!

windows=$(visible_windows 30 --name "$(caption_pattern "$version")") ||
    fail "no window named \"Tinctara Ver  $version\" appeared"
window=${windows%%$'\n'*}
main_window=$window
xdotool windowactivate --sync "$window"

# type_hex HEX: types over the hex box. The pointer leaves it first: a synced move onto the
# point it is at already would wait for a motion that never comes.
type_hex() {
    window=$main_window
    xdotool mousemove --window "$window" 0 0
    type_into 1.5 3.5 "$1"
}

# enter_and_log HEX: the colour as hex text by Alt+F, then one record by Alt+R.
enter_and_log() {
    local before=0
    [[ -e $workdir/ColorSMP.CSV ]] && before=$(stat -c %s "$workdir/ColorSMP.CSV")
    xdotool windowactivate --sync "$main_window"
    type_hex "$1"
    xdotool key alt+f alt+r
    wait_until 10 log_grew_beyond "$before" || fail "Alt+R did not append to ColorSMP.CSV"
}
log_grew_beyond() {
    [[ -e $workdir/ColorSMP.CSV ]] && (($(stat -c %s "$workdir/ColorSMP.CSV") > $1))
}

orange=255,128,0 green=0,255,0 blue=0,0,255
enter_and_log ff8000
xdotool key ctrl+l
samples_windows=$(visible_windows 30 --name ' - ColorSMP\.CSV$') ||
    fail "Ctrl+L opened no window named for ColorSMP.CSV"
samples=${samples_windows%%$'\n'*}

# find_colour RGB: the first point "X Y" of the Samples window's last screenshot in that colour,
# a row's swatch.
find_colour() {
    /usr/bin/python3 - "$scratch/samples.ppm" "$1" <<'PYTHON'
import sys
data = open(sys.argv[1], "rb").read()
fields = data.split(maxsplit=4)
width, height = int(fields[1]), int(fields[2])
pixels = fields[4]
want = bytes(int(v) for v in sys.argv[2].split(","))
at = next((i for i in range(0, width * height * 3, 3) if pixels[i:i + 3] == want), -1)
if at < 0:
    sys.exit(1)
print(at // 3 % width, at // 3 // width)
PYTHON
}
# The main window, active for typing, may lie over the row looked for (German's wider columns
# put it there): the Samples window is raised first, without the focus.
samples_show() {
    xdotool windowraise "$samples"
    import -window "$samples" -depth 8 "ppm:$scratch/samples.ppm" && find_colour "$1" >/dev/null
}

wait_until 10 samples_show "$orange" || fail "the Samples window shows no orange swatch of the record written"

# A record written while the window is open shows without reopening it.
enter_and_log 00ff00
wait_until 10 samples_show "$green" || fail "the record appended while the Samples window is open did not show"
type_hex 0000ff
xdotool key alt+f
await_pixel "$swatch_x" "$in_swatch_y" "$blue" "Alt+F on 0000ff: input swatch"

read -r row_x row_y < <(samples_show "$green" && find_colour "$green")
xdotool windowactivate --sync "$samples"
xdotool mousemove --sync --window "$samples" $((row_x + 2)) $((row_y + 2)) click --repeat 2 --delay 100 1
window=$main_window
await_pixel "$swatch_x" "$in_swatch_y" "$green" "a double click on the green row: input swatch"
