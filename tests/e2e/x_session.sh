# shellcheck shell=bash
# Sourced by the end-to-end test: a scratch directory, a private X server with a window manager,
# failure reporting, and a trap that takes all of it down again however the test ends.

scratch=$(mktemp -d -t tinctara-e2e.XXXXXX)
xvfb_pid=
wm_pid=
app_pid=
# Further processes a test starts, stopped with the rest.
extra_pids=()

fail() {
    echo "e2e FAILED: $*" >&2
    exit 1
}

# The log of a helper process, shown when the test fails.
show_log() {
    if [[ -s $1 ]]; then
        echo "---- $(basename "$1") ----" >&2
        cat "$1" >&2
    fi
}

stop_process() {
    if [[ -n $1 ]] && kill -0 "$1" 2>/dev/null; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}

finish() {
    local status=$?
    trap - EXIT
    if [[ $status -ne 0 ]]; then
        for log in "$scratch"/*.log; do show_log "$log"; done
    fi
    local pid
    for pid in "${extra_pids[@]}"; do stop_process "$pid"; done
    stop_process "$app_pid"
    stop_process "$wm_pid"
    stop_process "$xvfb_pid"
    rm -rf "$scratch"
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'echo "e2e FAILED: command failed at line $LINENO: $BASH_COMMAND" >&2' ERR

# Polls a command until it succeeds; the timeout is generous, only there to end a hung run.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

require_tools() {
    local tool
    for tool in Xvfb openbox xdotool import; do
        command -v "$tool" >/dev/null ||
            fail "$tool is not installed; run tools/setup-debian.sh"
    done
    grep -qix 'ja_JP.utf-\?8' <<<"$(locale -a)" ||
        fail "the locale ja_JP.UTF-8 is not generated; run tools/setup-debian.sh"
}

# Xvfb picks a free display itself and writes its number to the given descriptor; 96 dpi makes
# one pixel 15 twips. Nothing of the caller's session or home reaches the X clients.
start_x_session() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -noreset -nolisten tcp \
        3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until 20 test -s "$scratch/display" || fail "Xvfb did not start"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config
    export XDG_RUNTIME_DIR=$scratch/runtime
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset SESSION_MANAGER QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI \
        QT_ENABLE_HIGHDPI_SCALING QT_USE_PHYSICAL_DPI
    # Openbox runs the start-up command once it manages the screen, instead of any autostart.
    openbox --sm-disable --startup "touch $scratch/wm-ready" >"$scratch/openbox.log" 2>&1 &
    wm_pid=$!
    wait_until 20 test -e "$scratch/wm-ready" || fail "openbox did not start on $DISPLAY"
}
