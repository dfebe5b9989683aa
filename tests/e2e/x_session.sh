# shellcheck shell=bash
# Sourced after session.sh by the end-to-end tests and tools/screenshot.sh: a private X server
# with a window manager.
: "${scratch:?x_session.sh is sourced after session.sh}"

# caption_pattern VERSION: the window's caption as an xdotool name pattern, "Tinctara Ver  " and
# the version, matched whole.
caption_pattern() {
    printf '^Tinctara Ver  %s$' "${1//./\\.}"
}

# visible_windows SECONDS SEARCH...: the ids of the visible windows that `xdotool search SEARCH`
# finds, once there is one. xdotool's own --sync gives up when a window vanishes while it walks
# the tree, as a tooltip or a menu does: here each search is tried again.
visible_windows() {
    local deadline=$((SECONDS + $1)) found
    shift
    until found=$(xdotool search --onlyvisible "$@" 2>/dev/null) && [[ -n $found ]]; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    echo "$found"
}

require_x_tools() {
    require_tools Xvfb openbox xdotool import
}

# start_x_session WxHxDEPTH [XVFB ARGUMENTS...]: Xvfb picks a free display itself and writes its
# number to the given descriptor; 96 dpi makes one pixel 15 twips. More screens may follow.
start_x_session() {
    Xvfb -displayfd 3 -screen 0 "$1" "${@:2}" -dpi 96 -noreset -nolisten tcp \
        3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
    started_pids+=($!)
    wait_until 20 test -s "$scratch/display" || fail "Xvfb did not start"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    private_home
    # Openbox runs the start-up command once it manages the screen, instead of any autostart.
    openbox --sm-disable --startup "touch $scratch/wm-ready" >"$scratch/openbox.log" 2>&1 &
    started_pids+=($!)
    wait_until 20 test -e "$scratch/wm-ready" || fail "openbox did not start on $DISPLAY"
}
