#!/usr/bin/env bash
# startup.sh [-b BUILD_DIR] [-n RUNS] [-w WARMUPS] [-p xcb|offscreen]: times the program from
# its start until its window is first painted, and takes its peak memory (VmHWM) at that
# moment, beside two floor programs built alongside: tinctara_startup_floor (the same 25 widgets
# and nothing else) and tinctara_startup_font_floor (the same widgets carrying the fonts, texts
# and size that the window shows). The three run RUNS times (default 30), interleaved, after
# WARMUPS untimed starts each (default 3); prints the medians, the program's ratios against both
# floors and the machine's load. xcb (the default) runs them in a private Xvfb with openbox;
# either way a private session bus stands in for the desktop's.
# Pin it to idle cores for stable figures: taskset -c 12-14 bash bench/startup.sh
#
# All are measured the same way, from outside: Qt's own painting log reports the first flush of
# the backing store to the window, and the script timestamps that line as it arrives.
# shellcheck source-path=SCRIPTDIR/..
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench runs=30 warmups=3 platform=xcb
while getopts b:n:w:p: option; do
    case $option in
    b) build=$OPTARG ;;
    n) runs=$OPTARG ;;
    w) warmups=$OPTARG ;;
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

# One start of BINARY: prints milliseconds to the first flush and VmHWM in KiB.
measure() {
    local log=$scratch/paint.fifo watcher started painted hwm
    rm -f "$log"
    mkfifo "$log"
    # grep consumes the whole log, so the program never waits on a full pipe.
    coproc WATCH { grep --line-buffered -F "Flushing top level" <"$log"; }
    watcher=$WATCH_PID
    started=$EPOCHREALTIME
    QT_LOGGING_RULES="qt.widgets.painting=true" "$1" 2>"$log" >/dev/null &
    app_pid=$!
    read -r -t 20 -u "${WATCH[0]}" _ || fail "$1 painted nothing within 20 s"
    painted=$EPOCHREALTIME
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status")
    stop_process "$app_pid"
    app_pid=
    # A child that inherited the log would keep grep reading: it is stopped, not left to finish.
    stop_process "$watcher"
    # EPOCHREALTIME's separator is the locale's: its digits alone are microseconds.
    LC_ALL=C awk -v us=$((${painted//[!0-9]/} - ${started//[!0-9]/})) -v m="$hwm" \
        'BEGIN { printf "%.2f %d\n", us / 1000, m }'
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

declare -A ms kib
for name in "${names[@]}"; do
    ms[$name]=$(cut -d' ' -f1 "$name.txt" | median)
    kib[$name]=$(cut -d' ' -f2 "$name.txt" | median)
done
ratio() { LC_ALL=C awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3fx", a / b }'; }
echo "platform $platform, $runs runs each after $warmups warm-ups, medians"
echo "load before: ${load_before##*load average: }, after: $(uptime | sed 's/.*load average: //')"
printf '%-11s %10s %11s %16s %16s\n' "" "first paint" "peak memory" "program / this" "(memory)"
for name in "${names[@]}"; do
    LC_ALL=C printf '%-11s %8.2f ms %7d KiB %16s %16s\n' "$name" "${ms[$name]}" "${kib[$name]}" \
        "$(ratio "${ms[program]}" "${ms[$name]}")" "$(ratio "${kib[program]}" "${kib[$name]}")"
done
echo "font_floor / floor: $(ratio "${ms[font_floor]}" "${ms[floor]}") in time," \
    "$(ratio "${kib[font_floor]}" "${kib[floor]}") in memory"
