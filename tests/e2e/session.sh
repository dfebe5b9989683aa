# shellcheck shell=bash
# Sourced by the end-to-end tests: a scratch directory, failure reporting, and a trap that stops
# every process the test started, by PID and in reverse order, however the test ends.

# shellcheck source=../support/sealed.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/sealed.sh"
scratch=$(mktemp -d -t tinctara-e2e.XXXXXX)
# What a failure is reported as; a script outside the tests names itself before sourcing this.
failure_label=${failure_label:-e2e}
started_pids=()
app_pid=

fail() {
    echo "$failure_label FAILED: $*" >&2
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
    local status=$? index
    trap - EXIT
    if [[ $status -ne 0 ]]; then
        for log in "$scratch"/*.log; do show_log "$log"; done
    fi
    stop_process "$app_pid"
    for ((index = ${#started_pids[@]} - 1; index >= 0; index--)); do
        stop_process "${started_pids[index]}"
    done
    rm -rf "$scratch"
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'echo "$failure_label FAILED: command failed at line $LINENO: $BASH_COMMAND" >&2' ERR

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
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            fail "$tool is not installed; run tools/setup-debian.sh --test"
    done
    grep -qix 'ja_JP.utf-\?8' <<<"$(locale -a)" ||
        fail "the locale ja_JP.UTF-8 is not generated; run tools/setup-debian.sh --test"
}

# A private D-Bus session bus, as a desktop session has one: the accessibility bridge asks it at
# start-up. It starts on demand the accessibility bus alone, never a service of the machine's, so
# that an installed portal cannot answer in place of the test's fake one.
start_session_bus() {
    write_bus_config "$scratch/bus"
    printf '[D-BUS Service]\nName=org.a11y.Bus\nExec=/usr/libexec/at-spi-bus-launcher\n' \
        >"$scratch/bus/services/org.a11y.Bus.service"
    dbus-daemon --config-file="$scratch/bus/bus.conf" --nofork --nopidfile --print-address=3 \
        3>"$scratch/bus-address" >"$scratch/dbus.log" 2>&1 &
    started_pids+=($!)
    wait_until 20 test -s "$scratch/bus-address" || fail "dbus-daemon did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

# The session bus with the accessibility bus up: Qt's accessibility bridge turns on for one that
# is there as the program starts, not for one that the bus could start.
start_accessibility_bus() {
    start_session_bus
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || fail "the accessibility bus did not start"
}

# Nothing of the caller's session or home reaches the programs the test starts.
private_home() {
    seal_folders "$scratch"
}
