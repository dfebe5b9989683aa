#!/usr/bin/env bash
# startup.sh [-b BUILD_DIR] [-n RUNS] [-p xcb|offscreen]: times the program from its start until
# its window is first painted, and takes its peak memory (VmHWM) at that moment, beside the floor
# program tinctara_startup_floor (the same 25 widgets and nothing else, built alongside). Both
# run RUNS times (default 20), interleaved, after one untimed warm-up each; prints the medians
# and the program's ratios against the floor. xcb (the default) runs both in a private Xvfb.
#
# Both are measured the same way, from outside: Qt's own painting log reports the first flush of
# the backing store to the window, and the script timestamps that line as it arrives.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench runs=20 platform=xcb
while getopts b:n:p: option; do
    case $option in
    b) build=$OPTARG ;;
    n) runs=$OPTARG ;;
    p) platform=$OPTARG ;;
    *) exit 2 ;;
    esac
done
program=$(realpath "$build/app/tinctara")
floor=$(realpath "$build/bench/tinctara_startup_floor")

scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=$platform
if [ "$platform" = xcb ]; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.05
    done
    [ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=:$(cat "$scratch/display")
    export DISPLAY
fi

# One start of BINARY: prints milliseconds to the first flush and VmHWM in KiB.
measure() {
    local log=$scratch/log watcher started pid painted hwm
    rm -f "$log"
    mkfifo "$log"
    # grep consumes the whole log, so the program never waits on a full pipe.
    coproc WATCH { grep --line-buffered -F "Flushing top level" <"$log"; }
    watcher=$WATCH_PID
    started=$EPOCHREALTIME
    QT_LOGGING_RULES="qt.widgets.painting=true" "$1" 2>"$log" >/dev/null &
    pid=$!
    read -r -u "${WATCH[0]}" _
    painted=$EPOCHREALTIME
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
    # EPOCHREALTIME follows the locale's decimal separator.
    awk -v a="${started/,/.}" -v b="${painted/,/.}" -v m="$hwm" 'BEGIN { printf "%.2f %d\n", (b - a) * 1000, m }'
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

cd "$scratch"
measure "$floor" >/dev/null
measure "$program" >/dev/null
for _ in $(seq "$runs"); do
    measure "$floor" >>floor.txt
    measure "$program" >>program.txt
done

floor_ms=$(cut -d' ' -f1 floor.txt | median)
floor_kib=$(cut -d' ' -f2 floor.txt | median)
program_ms=$(cut -d' ' -f1 program.txt | median)
program_kib=$(cut -d' ' -f2 program.txt | median)
echo "platform $platform, $runs runs each, medians"
printf '%-10s %12s %14s\n' "" "first paint" "peak memory"
printf '%-10s %9.2f ms %10d KiB\n' floor "$floor_ms" "$floor_kib" program "$program_ms" "$program_kib"
awk -v pm="$program_ms" -v fm="$floor_ms" -v pk="$program_kib" -v fk="$floor_kib" \
    'BEGIN { printf "%-10s %11.3fx %13.3fx\n", "ratio", pm / fm, pk / fk }'
