#!/usr/bin/env bash
# wayland_window.sh PROGRAM: runs the program natively on Wayland, in a private headless weston,
# where Qt draws the window's frame and title bar itself. The window must measure its start-up
# outer size with that frame, lay out the same grid as under X11 and write the sample logs; a
# start colour comes from --hex, and --print alone prints the colour when the window closes.
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/session.sh"
source "$here/wayland_session.sh"
source "$here/sample_log.sh"

require_wayland_tools
start_wayland_session
workdir=$scratch/work
mkdir "$workdir"

# start_program ARGUMENTS...: the program on Wayland with its accessibility bridge on. In the
# sanitizer run, Qt's Wayland plugin and Mesa keep no frame pointers: only the slow unwinder
# shows the leak suppressions in tools/lsan.supp the frames they match.
start_program() {
    # LANGUAGE=en: the controls are found by their English accessible names, in a Japanese
    # locale's forms.
    (cd "$workdir" && exec env LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LANGUAGE=en QT_QPA_PLATFORM=wayland \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" "$program" "$@") \
        >"$scratch/stdout" 2>"$scratch/tinctara.log" &
    app_pid=$!
}

# end_program: Exit through the button; the program must end with status 0.
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
end_program() {
    local status=0
    press "Exit"
    wait_until 10 program_ended || fail "Exit did not end the program"
    wait "$app_pid" || status=$?
    app_pid=
    ((status == 0)) || fail "the program exited with status $status after Exit"
}

# 6460 x 8660 twips at 96 dpi, 15 twips a pixel.
readonly OuterSize=431x577
window_shown() { shoot_screen && [[ $(window_outline) == "$OuterSize"+* ]]; }

start_program --hex ff8000
wait_until 20 window_shown ||
    fail "the window's outer size is $(window_outline), expected $OuterSize with Qt's frame"

# The input swatch InCLRPIC starts orange and fills columns 0 to 3 and rows 6 to 8; after Black
# Tune the output swatch OutCLRPIC right below it, rows 9 to 11, is orange too. A column is 1576
# twips and a row 412; the layout rounds each swatch's width and height to whole pixels.
orange=255,128,0
swatches_size() { LC_ALL=C awk -v n="$1" 'BEGIN { printf "%dx%d", 4 * 1576 / 15 + 0.5, n * int(3 * 412 / 15 + 0.5) }'; }
# orange_swatches N: the orange area is N swatches, one above the other.
orange_swatches() { shoot_screen && [[ $(colour_outline "$orange") == "$(swatches_size "$1")"+* ]]; }
expect_orange_swatches() {
    wait_until 10 orange_swatches "$1" ||
        fail "$2: the orange area is $(colour_outline "$orange"), expected $(swatches_size "$1") ($1 of 4 columns by 3 rows)"
}
expect_orange_swatches 1 "InCLRPIC after --hex ff8000"

press "Black Tune: tune the output towards black"
expect_orange_swatches 2 "InCLRPIC and OutCLRPIC after Black Tune"

expect_record "Comment to Log-Write" "InClr,255,128,0,33023,DecHexFF8000" "OutClr,255,128,0,33023,DecHexFF8000"
press_write_to_log press "Write both colours to the sample logs"
expect_logs
end_program
[[ ! -s $scratch/stdout ]] || fail "the program printed without --print: $(<"$scratch/stdout")"

# --print alone: the window opens white, green goes to 0 on its slider, and the colour is printed
# when the window closes. Magenta stands far enough from the light background that the swatch
# needs no frame of its own.
start_program --print
wait_until 20 window_shown || fail "the window did not open with --print"
set_value "Input green component slider" 0
magenta_shown() { shoot_screen && [[ $(colour_outline 255,0,255) == "$(swatches_size 1)"+* ]]; }
wait_until 10 magenta_shown || fail "moving the green slider to 0 did not turn the input swatch magenta"
end_program
[[ $(<"$scratch/stdout") == "FF00FF 16711935 255,0,255" ]] ||
    fail "--print printed '$(<"$scratch/stdout")' at the close, expected 'FF00FF 16711935 255,0,255'"
echo "e2e passed: on Wayland the window measures $OuterSize with its frame, lays out its grid, writes the logs, starts from --hex and prints at the close"
