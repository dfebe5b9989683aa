#!/usr/bin/env bash
# startup.sh [-b BUILD_DIR] [-n RUNS] [-w WARMUPS] [-l SECONDS] [-p xcb|offscreen]: times the
# program from its start until its window is mapped (xcb only) and until it is first painted,
# and takes its peak memory (VmHWM) at the first paint and SECONDS later (default 2), beside two
# floor programs built alongside: tinctara_startup_floor (the same 25 widgets and nothing else)
# and tinctara_startup_font_floor (the same widgets carrying the fonts, texts and size that the
# window shows). The three run RUNS times (default 30), interleaved, after WARMUPS untimed
# starts each (default 3); prints the medians, the program's ratios against both floors, each
# ratio against the font floor beside its target, and the machine's load. xcb (the default)
# runs them in a private Xvfb with openbox; either way a private session bus stands in for the
# desktop's.
# Pin it to idle cores for stable figures: taskset -c 12-14 bash bench/startup.sh
#
# All are measured the same way, from outside: Qt's own logs report the window's map notification
# from the X server and the first flush of the backing store to the window, and the script
# timestamps those lines as they arrive.
# shellcheck source-path=SCRIPTDIR/..
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench runs=30 warmups=3 later=2 platform=xcb
while getopts b:n:w:l:p: option; do
    case $option in
    b) build=$OPTARG ;;
    n) runs=$OPTARG ;;
    w) warmups=$OPTARG ;;
    l) later=$OPTARG ;;
    p) platform=$OPTARG ;;
    *) exit 2 ;;
    esac
done
names=(floor font_floor program)
declare -A binary=(
    [floor]=$(realpath "$build/bench/tinctara_startup_floor")
    [font_floor]=$(realpath "$build/bench/tinctara_startup_font_floor")
    [program]=$(realpath "$build/app/tinctara")
)

# The end-to-end tests' scratch directory, clean-up by PID and X session.
source tests/e2e/session.sh
source tests/e2e/x_session.sh
if [[ $platform = xcb ]]; then
    start_x_session 1280x1024x24
else
    private_home
fi
start_session_bus
export QT_QPA_PLATFORM=$platform
load_before=$(uptime)

# Milliseconds from the start to now, from EPOCHREALTIME values, whose separator is the
# locale's: their digits alone are microseconds.
elapsed() {
    LC_ALL=C awk -v us=$((${2//[!0-9]/} - ${1//[!0-9]/})) 'BEGIN { printf "%.2f", us / 1000 }'
}

# One start of BINARY: prints milliseconds to the window's map notification (0 offscreen, where
# there is none) and to the first flush, and VmHWM in KiB at the flush and LATER seconds on.
measure() {
    local log=$scratch/paint.fifo watcher started line mapped=0 painted hwm hwm_later
    rm -f "$log"
    mkfifo "$log"
    # grep consumes the whole log, so the program never waits on a full pipe.
    coproc WATCH { grep --line-buffered -e "XCB_MAP_NOTIFY" -e "Flushing top level" <"$log"; }
    watcher=$WATCH_PID
    started=$EPOCHREALTIME
    QT_LOGGING_RULES="qt.widgets.painting=true;qt.qpa.events=true" "$1" 2>"$log" >/dev/null &
    app_pid=$!
    while read -r -t 20 -u "${WATCH[0]}" line || fail "$1 painted nothing within 20 s"; do
        if [[ $line = *XCB_MAP_NOTIFY* ]]; then
            [[ $mapped != 0 ]] || mapped=$(elapsed "$started" "$EPOCHREALTIME")
        else
            painted=$(elapsed "$started" "$EPOCHREALTIME")
            break
        fi
    done
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status")
    sleep "$later"
    hwm_later=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status")
    stop_process "$app_pid"
    app_pid=
    # A child that inherited the log would keep grep reading: it is stopped, not left to finish.
    stop_process "$watcher"
    echo "$mapped $painted $hwm $hwm_later"
}

# The figures are written with a point: sorted, read and printed in the C locale, where no
# thousands separator is taken for one.
median() {
    LC_ALL=C sort -n | LC_ALL=C awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

cd "$scratch"
for _ in $(seq "$warmups"); do
    for name in "${names[@]}"; do measure "${binary[$name]}" >/dev/null; done
done
for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do measure "${binary[$name]}" >>"$name.txt"; done
done

# Columns of each run: to the window, to the first paint, memory there, memory later.
columns=(window paint memory later)
declare -A figure
for name in "${names[@]}"; do
    for column in "${!columns[@]}"; do
        figure[$name.${columns[$column]}]=$(cut -d' ' -f$((column + 1)) "$name.txt" | median)
    done
done
ratio() { LC_ALL=C awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "-"; else printf "%.3fx", a / b }'; }
echo "platform $platform, $runs runs each after $warmups warm-ups, medians"
echo "load before: ${load_before##*load average: }, after: $(uptime | sed 's/.*load average: //')"
printf '%-11s %10s %11s %13s %13s %16s\n' "" "to window" "first paint" "peak memory" \
    "${later} s later" "program / this"
for name in "${names[@]}"; do
    LC_ALL=C printf '%-11s %7.2f ms %8.2f ms %9d KiB %9d KiB %16s\n' "$name" \
        "${figure[$name.window]}" "${figure[$name.paint]}" "${figure[$name.memory]}" \
        "${figure[$name.later]}" "$(ratio "${figure[program.paint]}" "${figure[$name.paint]}")"
done
echo "font_floor / floor: $(ratio "${figure[font_floor.paint]}" "${figure[floor.paint]}") in time," \
    "$(ratio "${figure[font_floor.memory]}" "${figure[floor.memory]}") in memory"
# Each figure of the program against the font floor's, beside its target.
echo "program / font_floor against the targets:"
declare -A target=([window]=1.03 [paint]=1.03 [memory]=1.03 [later]=1.05)
declare -A label=([window]="time to the window" [paint]="time to the first paint"
    [memory]="peak memory at the first paint" [later]="peak memory ${later} s later")
for column in "${columns[@]}"; do
    LC_ALL=C awk -v a="${figure[program.$column]}" -v b="${figure[font_floor.$column]}" \
        -v t="${target[$column]}" -v what="${label[$column]}" 'BEGIN {
            if (b == 0) { printf "  %-32s not measured on this platform\n", what; exit }
            r = a / b
            printf "  %-32s %.3fx, target <= %.2fx: %s\n", what, r, t, r <= t ? "met" : "MISSED"
        }'
done
