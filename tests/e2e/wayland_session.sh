# shellcheck shell=bash
# Sourced by the end-to-end test after session.sh: a private headless weston, a private D-Bus
# session bus for the accessibility bus, and screenshots of the compositor's output.
: "${scratch:?wayland_session.sh is sourced after session.sh}"
: "${here:?the sourcing test sets here to its own folder, which holds accessible.py}"

require_wayland_tools() {
    require_tools weston weston-info weston-screenshooter dbus-daemon convert /usr/bin/python3
    /usr/bin/python3 -c 'import dbus' 2>/dev/null ||
        fail "python3-dbus is not installed; run tools/setup-debian.sh --test"
    [[ -x /usr/libexec/at-spi-bus-launcher ]] ||
        fail "at-spi2-core is not installed; run tools/setup-debian.sh --test"
}

# A black desktop without panel or on-screen keyboard: everything not black is the window.
write_weston_config() {
    cat >"$scratch/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
locking=false
[input-method]
path=
INI
}

# No input device exists in the headless compositor: the test works the window through its
# accessibility interface, as a screen reader would, over a bus of its own.
start_wayland_session() {
    private_home
    start_session_bus
    write_weston_config
    WAYLAND_DISPLAY=tinctara-e2e-$$
    weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --debug \
        --config="$scratch/weston.ini" --width=1280 --height=1024 >"$scratch/weston.log" 2>&1 &
    started_pids+=($!)
    export WAYLAND_DISPLAY
    # weston-info ends well only after a round trip: the compositor answers, not only listens.
    wait_until 20 weston_answers || fail "weston did not start"
    unset DISPLAY
    mkdir "$scratch/shots"
}

weston_answers() {
    weston-info >/dev/null 2>&1
}

# The compositor's whole output as PNG in $scratch/screen.png.
shoot_screen() {
    rm -f "$scratch"/shots/*.png
    (cd "$scratch/shots" && weston-screenshooter) >>"$scratch/screenshooter.log" 2>&1 || return 1
    mv "$scratch"/shots/*.png "$scratch/screen.png"
}

# The smallest rectangle holding everything that is not the black desktop, "WxH+X+Y".
window_outline() {
    convert "$scratch/screen.png" -fill white +opaque black -format '%@' info:
}

# The rectangle of the pixels of one colour "R,G,B", "WxH+X+Y".
colour_outline() {
    convert "$scratch/screen.png" -fill black +opaque "rgb($1)" -fill white -opaque "rgb($1)" \
        -format '%@' info:
}

# pressing NAME: the program's control of that accessible name is pressed.
press() {
    /usr/bin/python3 "$here/accessible.py" press "$1" >>"$scratch/accessible.log" 2>&1 ||
        fail "could not press \"$1\" through the accessibility bus"
}

# set_value NAME VALUE: the control of that accessible name (a slider) moves to the value.
set_value() {
    /usr/bin/python3 "$here/accessible.py" set-value "$1" "$2" >>"$scratch/accessible.log" 2>&1 ||
        fail "could not set \"$1\" to $2 through the accessibility bus"
}
