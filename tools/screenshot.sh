#!/usr/bin/env bash
# screenshot.sh [-w] [-c RRGGBB] [-l LOG] [-s] [-v] [-m] [-p] [-e] [-f] BINARY OUT.png [DELAY]: opens
# the program in a fresh Xvfb with openbox and saves a screenshot of the whole screen to OUT.png,
# for looking at the window as a user would see it. With -w only the program's window in its
# frame; with -c the window first takes that colour as hex text (Alt+F) and Black Tune (Alt+B)
# copies it to the output side. -l starts the program beside a copy of LOG as its ColorSMP.CSV;
# -s opens the Samples window (Ctrl+L) and shoots it in its frame instead, -v the Vision window
# (Ctrl+E), -e the Samples window's Export dialog (Alt+E) over it, on the whole screen; -m opens
# the input swatch's menu and shoots the whole screen, -p picks from it with the 9 x 9 square
# over the hex box's text and shoots the magnifier there. The program speaks the caller's language:
# LANGUAGE=de bash tools/screenshot.sh -m ... The desktop's dark theme, with
# Qt's GTK platform theme installed (qt6-gtk-platformtheme, which no test needs):
#     QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark bash tools/screenshot.sh -s ...
# DELAY is the seconds the window is given to settle once it shows (default 1). The stored
# screenshot that software centres show, data/screenshots/main-window.png, is written only with
# -f:
#     bash tools/screenshot.sh -f -w -c FF8000 build/release/app/tinctara data/screenshots/main-window.png
set -euo pipefail
usage="usage: $0 [-w] [-c RRGGBB] [-l LOG] [-s] [-v] [-m] [-p] [-e] [-f] BINARY OUT.png [DELAY]"
window_only=0 colour='' log='' samples=0 vision=0 menu=0 pick=0 export=0 force=0
while getopts wc:l:svmpef option; do
    case $option in
    w) window_only=1 ;;
    c) colour=$OPTARG ;;
    l) log=$(realpath "$OPTARG") ;;
    s) samples=1 ;;
    v) vision=1 ;;
    m) menu=1 ;;
    p) menu=1 pick=1 ;;
    e) samples=1 export=1 ;;
    f) force=1 ;;
    *)
        echo "$usage" >&2
        exit 2
        ;;
    esac
done
shift $((OPTIND - 1))
if (($# < 2 || $# > 3)); then
    echo "$usage" >&2
    exit 2
fi
tools=$(dirname "$(realpath "$0")")
binary=$(realpath "$1")
out=$(realpath -m "$2")
delay=${3:-1}
stored=$(realpath -m "$tools/../data/screenshots/main-window.png")
if [[ $out == "$stored" ]] && ((!force)); then
    echo "$0: $2 is the stored screenshot; give -f to replace it" >&2
    exit 2
fi

# The caller's scale factor, which the sealed session clears, is the program's.
scale=${QT_SCALE_FACTOR:-}
# The end-to-end tests' session: a scratch folder, a private home, Xvfb on a display it picks
# itself and openbox, each stopped by its PID however the script ends.
e2e=$tools/../tests/e2e
failure_label=screenshot
# shellcheck source=../tests/e2e/session.sh
source "$e2e/session.sh"
# shellcheck source=../tests/e2e/x_session.sh
source "$e2e/x_session.sh"
start_x_session "${SCREEN:-1920x1440x24}"

mkdir "$scratch/work"
if [[ -n $log ]]; then
    cp "$log" "$scratch/work/ColorSMP.CSV"
fi
(cd "$scratch/work" && exec env ${scale:+QT_SCALE_FACTOR="$scale"} "$binary") \
    >"$scratch/tinctara.log" 2>&1 &
app_pid=$!
windows=$(visible_windows 30 --name '^Tinctara') ||
    fail "no window named Tinctara appeared"
window=${windows%%$'\n'*}
sleep "$delay"
if [[ -n $colour ]]; then
    # The hex box's middle at the start-up size: grid column 1.5, row 3.5, in client pixels.
    timeout 10 xdotool mousemove --sync --window "$window" 157 96 click 1
    timeout 10 xdotool key ctrl+a
    timeout 10 xdotool type --delay 20 -- "$colour"
    timeout 10 xdotool key alt+f alt+b
    sleep 1
fi
if ((samples)); then
    timeout 10 xdotool windowactivate --sync "$window" key ctrl+l
    windows=$(visible_windows 30 --name ' - ColorSMP\.CSV$') ||
        fail "Ctrl+L opened no Samples window"
    sleep "$delay"
    if ((export)); then
        timeout 10 xdotool windowactivate --sync "${windows%%$'\n'*}" key alt+e
        sleep "$delay"
        timeout 30 import -window root "$out"
    else
        timeout 30 import -window "${windows%%$'\n'*}" -frame "$out"
    fi
elif ((menu)); then
    # The input swatch's middle at the start-up size: grid column 2, row 7.5, in client pixels.
    timeout 10 xdotool mousemove --sync --window "$window" 209 206 click 3
    sleep "$delay"
    if ((pick)); then
        timeout 10 xdotool key p
        sleep "$delay"
        timeout 10 xdotool mousemove --window "$window" 283 96
        timeout 10 xdotool key 4
        sleep "$delay"
    fi
    timeout 30 import -window root "$out"
elif ((vision)); then
    timeout 10 xdotool windowactivate --sync "$window" key ctrl+e
    windows=$(visible_windows 30 --name '^Vision$') ||
        fail "Ctrl+E opened no Vision window"
    sleep "$delay"
    timeout 30 import -window "${windows%%$'\n'*}" -frame "$out"
elif ((window_only)); then
    timeout 30 import -window "$window" -frame "$out"
else
    timeout 30 import -window root "$out"
fi
