#!/usr/bin/env bash
# screen_reader.sh PROGRAM: the program in a private X server with its accessibility bridge on,
# heard through AT-SPI as a screen reader hears it (screen_reader.py) while real keys and pointer
# moves work it.
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/session.sh"
source "$here/x_session.sh"
source "$here/x_pattern.sh"

require_x_tools
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    fail "Python's AT-SPI bindings are missing; run tools/setup-debian.sh --test"
start_x_session 1024x768x24
start_session_bus
tile_root
workdir=$scratch/work
mkdir "$workdir"
# The listener first: the program's bridge learns at its start what a screen reader listens for.
/usr/bin/python3 "$here/screen_reader.py" "$scratch/listening" >"$scratch/heard.log" 2>&1 &
listener_pid=$!
started_pids+=("$listener_pid")
wait_until 30 test -e "$scratch/listening" || fail "the listener did not start"
# LANGUAGE=en: what is heard is checked in English, in any locale's forms. In the sanitizer run
# only the slow unwinder shows the leak suppressions the frames they match.
(cd "$workdir" && exec env LANGUAGE=en QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" "$program") \
    >"$scratch/tinctara.log" 2>&1 &
app_pid=$!
windows=$(visible_windows 30 --name '^Tinctara Ver  ') || fail "the window did not appear"
xdotool windowactivate --sync "${windows%%$'\n'*}"
status=0
wait "$listener_pid" || status=$?
cat "$scratch/heard.log"
((status == 0)) || fail "a screen reader did not hear what it should"
