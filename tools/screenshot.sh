#!/usr/bin/env bash
# screenshot.sh [-w] [-c RRGGBB] BINARY OUT.png [DELAY]: opens the program in a fresh Xvfb with
# openbox and saves a screenshot of the whole screen, for looking at the window as a user would
# see it. With -w only the program's window in its frame; with -c the window first takes that
# colour as hex text (Alt+F) and Black Tune (Alt+B) copies it to the output side. The metainfo's
# screenshot, as software centres show it:
#     bash tools/screenshot.sh -w -c FF8000 build/release/app/tinctara data/screenshots/main-window.png
set -euo pipefail
window_only=0 colour=
while getopts wc: option; do
    case $option in
    w) window_only=1 ;;
    c) colour=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
binary=$(realpath "$1")
out=$(realpath -m "$2")
delay=${3:-3}

scratch=$(mktemp -d)
pids=()
finish() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap finish EXIT
# wait_for WHAT COMMAND...: polls COMMAND for ten seconds until it succeeds.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    echo "$what did not start" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 "${SCREEN:-1920x1440x24}" -dpi 96 -noreset -nolisten tcp \
    3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
wait_for Xvfb test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")
# A clean home: nothing of the caller's settings reaches the window's look.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable --startup "touch $scratch/wm-ready" >/dev/null 2>&1 &
pids+=($!)
wait_for openbox test -e "$scratch/wm-ready"

mkdir "$scratch/work"
(cd "$scratch/work" && exec "$binary") >/dev/null 2>&1 &
pids+=($!)
sleep "$delay"
xwininfo -root -tree | grep -i tinctara || true
window=$(xdotool search --onlyvisible --name '^Tinctara' | head -n 1)
if [[ -n $colour ]]; then
    # The hex box's middle at the start-up size: grid column 1.5, row 3.5, in client pixels.
    xdotool mousemove --sync --window "$window" 157 96 click 1
    xdotool key ctrl+a
    xdotool type --delay 20 -- "$colour"
    xdotool key alt+f alt+b
    sleep 1
fi
if ((window_only)); then
    import -window "$window" -frame "$out"
else
    import -window root "$out"
fi
