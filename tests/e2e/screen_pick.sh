#!/usr/bin/env bash
# screen_pick.sh PROGRAM GRABBER SESSION: picking from the screen with real key presses and
# pointer moves, in an X server of one screen ("single"), of two separate X screens ("screens"),
# of 16-, 30- or 8-bit pixels ("depth16", "depth30", "depth8"), at the last device column and row
# at scale factors that round the screen's size ("edges", "wide-edges"), and with no monitor
# ("no-monitor"), the mean of each square and --average on a tiled root ("average"), samples in a
# row into the logs ("samples"). GRABBER is the x_grabber helper. Xvfb cannot show two monitors side by side (it
# puts every Xinerama head at 0,0 and keeps no RandR monitors), so the magnifier's place on a
# second monitor is left to the offscreen tests.
set -euo pipefail
program=$(realpath "$1")
grabber=$(realpath "$2")
session=$3
here=$(dirname "$(realpath "$0")")
source "$here/session.sh"
source "$here/x_session.sh"
source "$here/x_pattern.sh"
source "$here/x_pick.sh"
source "$here/window_grid.sh"

require_x_tools
require_tools xclip xwininfo xrandr xsetroot

# The magnifier's picture: each device pixel a square of Zoom, the pointer's the eighth of 15.
readonly Zoom=8 Reach=7 Offset=24

magnifier_shown() { [[ -n $(magnifier) ]]; }
magnifier_gone() { [[ -z $(magnifier) ]]; }
shown_or_ended() { magnifier_shown || ! kill -0 "$pick_pid" 2>/dev/null; }
corner_of() {
    local info
    info=$(xwininfo -id "$1")
    echo "$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")" \
        "$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")"
}

# The colour the window's input swatch shows, as RRGGBB.
input_swatch_hex() {
    local left top
    read -r left top <<<"$(corner_of "$window")"
    screen_hex $((left + $(column_x 2))) $((top + $(row_y 7.5)))
}
input_swatch_shows() { [[ $(input_swatch_hex) == "$1" ]]; }
# pick_from_swatch_menu WHAT COMMAND...: COMMAND opens a swatch's menu, P picks from it; returns
# once the menu has gone and the pick holds the pointer. The open menu holds the pointer too:
# a close or a key sent before it has gone reaches the menu, not the pick.
pick_from_swatch_menu() {
    local menu
    windows_before=$(window_ids)
    "${@:2}"
    wait_until 10 magnifier_shown || fail "$1: no menu opened"
    menu=$(magnifier | head -n1)
    xdotool key p
    wait_until 10 window_gone "$menu" || fail "$1: P left the menu open"
    wait_until 10 pointer_held || fail "$1: P started no pick"
}
# pick_from_input_menu WHAT: over the input swatch of $window, its menu's Pick from Screen. The
# move has no --sync, which waits for ever for a pointer that is there already.
pick_from_input_menu() {
    xdotool mousemove --window "$window" "$(column_x 2)" "$(row_y 7.5)"
    sleep 0.5
    pick_from_swatch_menu "the input swatch's pick ($1)" xdotool click 3
}

# start_pick SCALE ARGUMENTS...: the program with --pick and the arguments at the scale factor;
# returns once the pick holds the pointer. The PID is in $pick_pid.
start_pick() {
    windows_before=$(window_ids)
    # LANGUAGE=en: the lines checked below are the English ones, in any locale's forms.
    (cd "$scratch" && exec env QT_SCALE_FACTOR="$1" LANGUAGE=en "$program" --pick "${@:2}") \
        >"$scratch/pick.out" 2>"$scratch/pick.log" &
    pick_pid=$!
    started_pids+=("$pick_pid")
    wait_until 30 pointer_held || fail "the pick did not take the pointer"
}
pick_running() { kill -0 "$pick_pid" 2>/dev/null; }
pick_ended() { ! pick_running; }
clipboard_is() { [[ $(xclip -selection clipboard -o 2>/dev/null) == "$1" ]]; }
window_gone() { ! xwininfo -root -tree | grep -q "^ *$1 "; }
# pick_status: waits for the program's end and sets $status.
pick_status() {
    wait_until 30 pick_ended || fail "the program did not end after its pick (line ${BASH_LINENO[0]})"
    status=0
    wait "$pick_pid" || status=$?
}
# pick_at_once: --pick --print for a pick that ends by itself; sets $status.
pick_at_once() {
    (cd "$scratch" && exec env LANGUAGE=en "$program" --pick --print) >"$scratch/pick.out" \
        2>"$scratch/pick.log" &
    pick_pid=$!
    pick_status
}
expect_free() {
    wait_until 10 pointer free || fail "$1: a grab of the pointer is left"
    wait_until 10 pointer keys-free || fail "$1: a grab of the keyboard is left"
}

# check_magnifier X Y: the magnifier shows beside the pointer at the screen point, below and to
# the right, with that point's pixel at its centre inside a frame, and its right neighbour next.
check_magnifier() {
    local x=$1 y=$2 id left top width centre
    wait_until 10 magnifier_shown || fail "no magnifier beside the pointer at $x,$y"
    sleep 0.2
    id=$(magnifier)
    read -r left top <<<"$(corner_of "$id")"
    ((left >= x + Offset - 1 && left <= x + Offset + 1 && top >= y + Offset - 1 &&
        top <= y + Offset + 1)) || fail "the magnifier is at $left,$top for the pointer at $x,$y"
    import -window root "$scratch/magnifier-$scale.png"
    # The picture is centred where the caption below it is the wider.
    width=$(xwininfo -id "$id" | sed -n 's/^ *Width: *//p')
    left=$((left + (width - (2 * Reach + 1) * Zoom) / 2))
    centre=$((Reach * Zoom + Zoom / 2))
    [[ $(screen_hex $((left + centre)) $((top + centre))) == "$(screen_hex "$x" "$y")" ]] ||
        fail "the magnifier's centre is not the pixel at $x,$y (scale $scale)"
    [[ $(screen_hex $((left + centre + Zoom)) $((top + centre))) == \
        "$(screen_hex $((x + 1)) "$y")" ]] || fail "the magnifier's next pixel is not $((x + 1)),$y"
    [[ $(screen_hex $((left + Reach * Zoom - 1)) $((top + centre))) == @(FFFFFF|000000) ]] ||
        fail "no frame around the magnifier's centre (scale $scale)"
}

# The keyboard takes the pixel three right and two down at each scale factor, the magnifier
# showing it beside the pointer; Esc ends with the status of no colour and prints nothing.
pick_by_keys() {
    local x=$1 y=$2 expected
    start_pick "$scale" --print
    move_to "$x" "$y"
    check_magnifier "$x" "$y"
    expected=$(screen_hex $((x + 3)) $((y + 2)))
    xdotool key Right Right Right Down Down
    wait_until 10 pointer_at $((x + 3)) $((y + 2)) || fail "the arrows did not move the pointer"
    xdotool key Return
    pick_status
    ((status == 0)) || fail "--pick --print ended with $status (scale $scale)"
    [[ $(cut -d' ' -f1 "$scratch/pick.out") == "$expected" ]] ||
        fail "picked $(cat "$scratch/pick.out"), expected $expected at $((x + 3)),$((y + 2))"
    expect_free "after Return"
}

single_screen() {
    start_x_session 1280x1024x24
    show_pattern +0+0
    for scale in 1 1.5 2; do
        pick_by_keys 61 83
    done
    scale=1

    # A jump onto the magnifier shows the pixels it covered, not itself; a click takes the
    # pixel under the pointer; Esc takes none.
    start_pick 1 --print
    move_to 60 80
    check_magnifier 60 80
    move_to 100 120
    check_magnifier 100 120
    xdotool click 1
    pick_status
    [[ $status == 0 && $(cut -d' ' -f1 "$scratch/pick.out") == "$(screen_hex 100 120)" ]] ||
        fail "the click took $(cat "$scratch/pick.out") with status $status"
    start_pick 1 --print
    xdotool key Escape
    pick_status
    ((status == 4)) || fail "a cancelled pick ended with $status"
    [[ ! -s $scratch/pick.out ]] || fail "a cancelled pick printed $(cat "$scratch/pick.out")"
    expect_free "after Esc"

    # With --print no window follows to hold the clipboard: C and Ctrl+C take the pixel as Return
    # does and say so, and the clipboard the user had is still there once the program has ended.
    echo "the user's own words" >"$scratch/owned.txt"
    xclip -selection clipboard -quiet -i "$scratch/owned.txt" >/dev/null 2>&1 &
    started_pids+=($!)
    wait_until 10 clipboard_is "the user's own words" || fail "xclip did not take the clipboard"
    for keys in c ctrl+c; do
        start_pick 1 --print
        move_to 140 90
        xdotool key "$keys"
        pick_status
        [[ $status == 0 && $(cut -d' ' -f1 "$scratch/pick.out") == "$(screen_hex 140 90)" ]] ||
            fail "$keys with --print took $(cat "$scratch/pick.out") with status $status"
        grep -q 'no window to hold the clipboard' "$scratch/pick.log" ||
            fail "$keys with --print did not say that the clipboard is left as it was"
        clipboard_is "the user's own words" ||
            fail "$keys with --print left '$(xclip -selection clipboard -o 2>/dev/null || true)'"
    done

    # C takes the pixel, opens the window with it and copies its RRGGBB.
    start_pick 1
    move_to 140 90
    xdotool key c
    wait_until 20 clipboard_is "$(screen_hex 140 90)" ||
        fail "C copied '$(xclip -selection clipboard -o 2>/dev/null || true)', not $(screen_hex 140 90)"
    expect_free "after C"

    # In the window opened so: a pick from the swatch menu, then Esc; its magnifier is gone.
    window=$(visible_windows 30 --class '^tinctara$' | head -n1)
    xdotool windowmove --sync "$window" 700 0
    pick_from_input_menu Esc
    move_to 30 60
    wait_until 10 magnifier_shown || fail "no magnifier in the window's pick"
    shown=$(magnifier)
    xdotool key Escape
    expect_free "after Esc in the window"
    wait_until 10 window_gone "$shown" ||
        fail "the magnifier's window $shown is left after Esc"
    pick_running || fail "Esc ended the program"

    # A whole pick without the mouse: from the first control Shift+Tab twice to the input
    # swatch, its menu by Shift+F10, P, the arrows and Return. The pointer waits on the pattern.
    move_to 50 60
    expected=$(screen_hex 52 61)
    xdotool windowactivate --sync "$window"
    pick_from_swatch_menu "Shift+F10 and P" xdotool key shift+Tab shift+Tab shift+F10
    xdotool key Right Right Down Return
    expect_free "after a pick by the keys alone"
    wait_until 10 input_swatch_shows "$expected" ||
        fail "the keys alone took $(input_swatch_hex), expected $expected"

    # Picks from the input swatch's menu over the swatch itself take its own colour: not the
    # closing menu's border (Return at once), nor its highlight (a nudge), nor the preview of the
    # colour last hovered (from the output swatch onto the input swatch).
    own=$(input_swatch_hex)
    for moves in none nudge from-output; do
        pick_from_input_menu "$moves"
        case $moves in
        nudge) xdotool key Right ;;
        from-output)
            xdotool mousemove --window "$window" "$(column_x 2)" "$(row_y 10.5)"
            sleep 0.5
            xdotool mousemove --window "$window" "$(column_x 2)" "$(row_y 7.5)"
            sleep 0.5
            ;;
        esac
        xdotool key Return
        expect_free "after Return over the input swatch ($moves)"
        sleep 0.5
        input_swatch_shows "$own" ||
            fail "Return over the input swatch ($moves) took $(input_swatch_hex), not $own"
    done

    # A jump into the magnifier and Return at once, before it has followed: over the output
    # swatch, which repaints once the magnifier has gone, the take reads the swatch, not the
    # magnifier's enlarged pixel. The magnifier's centre lies 84 pixels down and right.
    read -r left top <<<"$(corner_of "$window")"
    x=$((left + $(column_x 2))) y=$((top + $(row_y 10.5)))
    expected=$(screen_hex "$x" "$y")
    pick_from_input_menu jump
    move_to $((x - 84)) $((y - 84))
    wait_until 10 magnifier_shown || fail "no magnifier before the jump"
    sleep 0.5
    [[ $(screen_hex "$x" "$y") != "$expected" ]] || fail "the magnifier is not over $x,$y"
    xdotool mousemove "$x" "$y" key Return
    expect_free "after a jump into the magnifier"
    sleep 0.5
    input_swatch_shows "$expected" ||
        fail "a jump into the magnifier took $(input_swatch_hex), not $expected"
    move_to 50 60

    # The window closed during a pick ends the pick and the program, and holds nothing.
    pick_from_input_menu close
    "$grabber" close "$window"
    pick_status
    expect_free "after the window closed during a pick"

    # Another client's grab: the pick refuses, after trying again for a moment, with its message
    # and holds nothing.
    for device in pointer keyboard; do
        "$grabber" "$device" >"$scratch/grabber.out" 2>>"$scratch/grabber.log" &
        held=$!
        started_pids+=("$held")
        wait_until 10 grep -q grabbed "$scratch/grabber.out" || fail "x_grabber took no grab"
        pick_at_once
        ((status == 4)) || fail "a pick under another client's $device grab ended with $status"
        grep -q 'another program holds the pointer or the keyboard' "$scratch/pick.log" ||
            fail "no message for another client's $device grab"
        if [[ $device == pointer ]]; then
            pointer keys-free || fail "the keyboard is held after the refused pick"
        else
            pointer free || fail "the pointer is held after the refused pick"
        fi
        stop_process "$held"
    done
}

# Two X screens: the pick on the program's screen 0 takes the pixel of screen 1 when the pointer
# is there, at the same coordinates as a different pixel of screen 0.
two_screens() {
    start_x_session 1280x1024x24 -screen 1 1280x1024x24
    local first=${DISPLAY%.*}.0 second=${DISPLAY%.*}.1
    DISPLAY=$first
    show_pattern +0+0 "$first"
    show_pattern +40+40 "$second"
    start_pick 1 --print
    xdotool mousemove --screen 1 100 120
    sleep 0.5
    expected=$(screen_hex 100 120 "$second")
    [[ $expected != "$(screen_hex 100 120 "$first")" ]] || fail "the two screens show the same"
    xdotool key Right Return
    pick_status
    expected=$(screen_hex 101 120 "$second")
    [[ $status == 0 && $(cut -d' ' -f1 "$scratch/pick.out") == "$expected" ]] ||
        fail "on screen 1 the pick took $(cat "$scratch/pick.out") ($status), expected $expected"
}

# screen_depth DEPTH ROOT EXPECTED: on a screen of the depth whose root shows the colour ROOT (an
# X colour name), a pick takes EXPECTED: the colour's components as the screen's pixels hold
# them, through the visual's masks or the colormap, each rounded to 8 bits.
screen_depth() {
    start_x_session "1280x1024x$1"
    xsetroot -solid "$2"
    scale=1
    pick_at 640 500 "$3"
    expect_free "after a pick at depth $1"
}

# pick_at X Y EXPECTED: at the scale factor $scale, the magnifier shows at the screen point and
# Return there takes EXPECTED.
pick_at() {
    start_pick "$scale" --print
    move_to "$1" "$2"
    wait_until 10 magnifier_shown || fail "no magnifier at $1,$2 (scale $scale): off every monitor"
    xdotool key Return
    pick_status
    [[ $status == 0 && $(cut -d' ' -f1 "$scratch/pick.out") == "$3" ]] ||
        fail "at $1,$2 (scale $scale) the pick took '$(cat "$scratch/pick.out")' ($status), not $3"
}

# screen_edges WxH SCALE...: at each scale factor the last device column and the last row are on
# the monitor, shown and taken, whatever Qt's rounding of the screen's size. Each row: the scale,
# then the colour at x = W-1, y = 300 and at x = 300, y = H-1 of the tiled root.
screen_edges() {
    local width=${1%x*} height=${1#*x} column row
    start_x_session "${1}x24"
    tile_root
    while read -r scale column row; do
        pick_at $((width - 1)) 300 "$column"
        pick_at 300 $((height - 1)) "$row"
    done
}

# No monitor at all (its only output off): the X screen's own size holds the pick.
no_monitor() {
    start_x_session 1280x1024x24
    tile_root
    xrandr --output screen --off >/dev/null 2>&1 || true
    [[ $(xrandr --listmonitors | head -n1) == "Monitors: 0" ]] || fail "the output is still on"
    scale=1
    pick_at 640 500 80F440
}

# The mean of each square around the tiled root's pixel 1279,256 in the last column, where green
# wraps from 255 to 0 and the square is clipped at the right edge, by its digit, by + and -, by
# --average, and the last one chosen remembered for the next pick. Each row: the keys,
# --average's side, the mean in linear light.
average() {
    start_x_session 1280x1024x24
    tile_root
    scale=1
    local keys side expected
    while read -r keys side expected; do
        start_pick 1 --print
        move_to 1279 256
        wait_until 10 magnifier_shown || fail "no magnifier at 1279,256"
        # shellcheck disable=SC2086 # the keys, one word each
        xdotool key $keys Return
        pick_status
        [[ $status == 0 && $(cut -d' ' -f1 "$scratch/pick.out") == "$expected" ]] ||
            fail "$keys took '$(cat "$scratch/pick.out")' ($status), not $expected"
        start_pick 1 --print --average "$side"
        move_to 1279 256
        xdotool key Return
        pick_status
        [[ $status == 0 && $(cut -d' ' -f1 "$scratch/pick.out") == "$expected" ]] ||
            fail "--average $side took '$(cat "$scratch/pick.out")' ($status), not $expected"
    done <<<"1 1 FF0040
2 3 FF9C40
3 5 FEA940
4 9 FDB140
plus 15 FCB440
minus 9 FDB140
5 15 FCB440"
    # The 15 x 15 chosen last by a key holds; --average chose only its own picks.
    start_pick 1 --print
    move_to 1279 256
    xdotool key Return
    pick_status
    [[ $(cut -d' ' -f1 "$scratch/pick.out") == FCB440 ]] ||
        fail "the next pick took '$(cat "$scratch/pick.out")', not the remembered 15 x 15's FCB440"
    expect_free "after the picks of squares"

    # A desktop that still holds the keyboard as the pick starts (the shortcut that started it)
    # and lets go only as the pick tries its grabs a second time: the pick tries again and gets
    # both grabs.
    "$grabber" keyboard-until-regrab >"$scratch/grabber.out" 2>>"$scratch/grabber.log" &
    started_pids+=($!)
    wait_until 10 grep -q grabbed "$scratch/grabber.out" || fail "x_grabber took no grab"
    # Without start_pick, whose test of the pointer grabs it, which would count as a try.
    move_to 300 200
    windows_before=$(window_ids)
    (cd "$scratch" && exec env LANGUAGE=en "$program" --pick --print) >"$scratch/pick.out" \
        2>"$scratch/pick.log" &
    pick_pid=$!
    started_pids+=("$pick_pid")
    wait_until 30 shown_or_ended || true
    magnifier_shown || fail "the pick gave up under the grab let go late: $(cat "$scratch/pick.log")"
    xdotool key Return
    pick_status
    [[ $status == 0 && $(cut -d' ' -f1 "$scratch/pick.out") == 2CC840 ]] ||
        fail "the pick after the keyboard was let go took '$(cat "$scratch/pick.out")' ($status)"
}

# records_of LOG: the log's comment lines and input colours, one record a line.
records_of() {
    tr -d '\r' <"$scratch/$1" | awk '/^InClr,/ { print comment " " $0 } { comment = $0 }' |
        sed 's/,[^,]*,[^,]* InClr,/ InClr,/'
}

# Three samples by Shift with a click, Return and Space, then Esc: three records in both logs,
# each with where it was taken, and the window opens with the last as its input colour; the
# place in device pixels at every scale factor. A log that cannot be written ends the pick with
# its message and leaves the other log whole.
samples() {
    start_x_session 1280x1024x24
    tile_root
    scale=1
    start_pick 1
    move_to 256 1
    xdotool key 2
    xdotool keydown shift click 1 keyup shift
    move_to 300 200
    xdotool key 1 shift+Return
    move_to 10 20
    xdotool key shift+space
    sleep 0.5
    pointer_held || fail "a sample ended the pick"
    xdotool key Escape
    expect_free "after Esc ended the samples"
    window=$(visible_windows 30 --class '^tinctara$' | head -n1)
    [[ -n $window ]] || fail "no window opened after the samples"
    local expected
    expected="Comment to Log-Write @ 256 1 3x3 InClr,156,1,64,4194716,DecHex9C0140
Comment to Log-Write @ 300 200 InClr,44,200,64,4245548,DecHex2CC840
Comment to Log-Write @ 10 20 InClr,10,20,64,4199434,DecHex0A1440"
    for log in ColorSMP.TXT ColorSMP.CSV; do
        [[ $(records_of "$log") == "$expected" ]] ||
            fail "$log holds $(records_of "$log"), not the three samples"
    done
    grep -q '^OutClr,10,20,64,4199434,DecHex0A1440' <(tr -d '\r' <"$scratch/ColorSMP.CSV") ||
        fail "the last record's output is not the sample, as the window's slider at its neutral gives it"
    "$grabber" close "$window"
    pick_status

    # At scale factors 1.5 and 2 the place is in device pixels, as the pointer's own.
    for scale in 1.5 2; do
        start_pick "$scale"
        move_to 301 203
        xdotool key shift+Return Escape
        expect_free "after a sample at scale $scale"
        window=$(visible_windows 30 --class '^tinctara$' | head -n1)
        [[ $(records_of ColorSMP.CSV | tail -n1) == \
            "Comment to Log-Write @ 301 203 InClr,45,203,64,4246317,DecHex2DCB40" ]] ||
            fail "at scale $scale the sample's record is $(records_of ColorSMP.CSV | tail -n1)"
        "$grabber" close "$window"
        pick_status
    done

    mv "$scratch/ColorSMP.CSV" "$scratch/written.csv"
    mkdir "$scratch/ColorSMP.CSV"
    start_pick 1
    move_to 300 200
    xdotool keydown shift click 1 keyup shift
    expect_free "after a log that cannot be written"
    wait_until 10 grep -q 'ColorSMP.CSV' "$scratch/pick.log" ||
        fail "no message for the log that cannot be written"
    pick_running || fail "the failure ended the program"
    [[ $(records_of ColorSMP.TXT | tail -n1) == \
        "Comment to Log-Write @ 300 200 InClr,44,200,64,4245548,DecHex2CC840" ]] ||
        fail "the text log's last record is not the sample: $(records_of ColorSMP.TXT | tail -n1)"
    (($(grep -c '^InClr' <(tr -d '\r' <"$scratch/ColorSMP.TXT")) == 6)) ||
        fail "the text log holds $(grep -c '^InClr' "$scratch/ColorSMP.TXT") records, not 6"
    (($(grep -c '^OutClr' <(tr -d '\r' <"$scratch/ColorSMP.TXT")) == 6)) || fail "a record is torn"
    stop_process "$pick_pid"
}

case $session in
single) single_screen ;;
average) average ;;
samples) samples ;;
edges) screen_edges 1280x1024 <<<"1.75 FF2C40 2CFF40
2.75 FF2C40 2CFF40
3 FF2C40 2CFF40" ;;
wide-edges) screen_edges 1366x768 <<<"1.5 552C40 2CFF40" ;;
no-monitor) no_monitor ;;
screens) two_screens ;;
# 5, 6 and 5 bits: each of these components is a run of its bits repeated to 8.
depth16) screen_depth 16 '#CEB642' CEB642 ;;
# 10 bits a component: 3 and 7 of 1023 round to 1 and 2 of 255 (cut short they would be 0 and 1).
depth30) screen_depth 30 rgb:00c0/01c0/ffc0 0102FF ;;
# A colormap (PseudoColor): the cell's colour as allocated.
depth8) screen_depth 8 '#CEB642' CEB642 ;;
*) fail "unknown session $session" ;;
esac
echo "e2e passed: picking from the screen ($session)"
