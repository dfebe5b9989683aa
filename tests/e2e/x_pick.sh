# shellcheck shell=bash
# Sourced after x_session.sh by the end-to-end tests that pick from the screen: the pointer, who
# holds it, and the magnifier's window.
: "${here:?the sourcing test sets here to its own folder, which holds x_pointer.py}"

pointer() { /usr/bin/python3 "$here/x_pointer.py" "$@"; }
pointer_held() { ! pointer free; }
pointer_at() {
    [[ $(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | paste -sd ' ') == "$1 $2" ]]
}
# move_to X Y: the pointer to that screen point, once it is there.
move_to() {
    xdotool mousemove "$1" "$2"
    wait_until 10 pointer_at "$1" "$2" || fail "the pointer did not reach $1,$2"
}
window_ids() { xwininfo -root -tree | awk '$1 ~ /^0x/ { print $1 }' | sort; }
# The magnifier: a window mapped since the pick began ($windows_before, from window_ids) that no
# window manager frames.
magnifier() {
    local id info
    for id in $(comm -13 <(echo "${windows_before:?set by window_ids as the pick begins}") \
        <(window_ids)); do
        info=$(xwininfo -id "$id" 2>/dev/null) || continue
        grep -q 'Map State: IsViewable' <<<"$info" &&
            grep -q 'Override Redirect State: yes' <<<"$info" && echo "$id"
    done
    return 0
}
