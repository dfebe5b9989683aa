#!/usr/bin/env bash
# wayland_pick.sh PROGRAM PORTAL: --pick --print natively on Wayland, in a private headless
# weston, where the desktop portal picks: against the fake portal PORTAL on the session's own
# bus it prints the portal's colour, and with no portal on the bus it fails with status 4.
set -euo pipefail
program=$(realpath "$1")
portal=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
source "$here/session.sh"
source "$here/wayland_session.sh"

require_wayland_tools
start_wayland_session
# In the sanitizer run, Qt's Wayland plugin keeps no frame pointers: only the slow unwinder
# shows the leak suppressions in tools/lsan.supp the frames they match.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

# pick: the program's --pick --print on Wayland; its output in $printed, its status in $status.
pick() {
    status=0
    printed=$(cd "$scratch" && timeout 30 env QT_QPA_PLATFORM=wayland "$program" --pick --print \
        2>>"$scratch/tinctara.log") || status=$?
}

pick
((status == 4)) || fail "without a portal --pick ended with $status"
[[ -z $printed ]] || fail "without a portal --pick printed '$printed'"

/usr/bin/python3 "$portal" "$DBUS_SESSION_BUS_ADDRESS" answer 1 0.5 0 \
    >"$scratch/portal.out" 2>"$scratch/portal.log" &
started_pids+=($!)
wait_until 20 grep -q ready "$scratch/portal.out" || fail "the fake portal did not start"
pick
((status == 0)) || fail "--pick --print against the portal ended with $status"
[[ $printed == "FF8000 33023 255,128,0" ]] || fail "--pick --print printed '$printed'"
echo "e2e passed: --pick --print through the desktop portal on Wayland"
