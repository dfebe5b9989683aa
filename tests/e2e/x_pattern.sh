# shellcheck shell=bash
# Sourced after x_session.sh by the end-to-end tests that pick from the screen: a window whose
# every pixel differs from its neighbours, and the colour the screen shows at a point.
: "${scratch:?x_pattern.sh is sourced after session.sh}"

# show_pattern_file: writes the pattern, 256 x 256, to $scratch/pattern.ppm once. Red counts the
# columns, green the rows, so a pick one device pixel off shows.
show_pattern_file() {
    [[ -s $scratch/pattern.ppm ]] || /usr/bin/python3 -c '
import sys
size = 256
sys.stdout.buffer.write(b"P6\n%d %d\n255\n" % (size, size) +
    bytes(v for y in range(size) for x in range(size) for v in (x, y, 64)))' >"$scratch/pattern.ppm"
}

# show_pattern GEOMETRY [X_DISPLAY]: shows the pattern in a window at the geometry (+X+Y) on the
# display, by default $DISPLAY.
show_pattern() {
    local on=${2:-$DISPLAY}
    show_pattern_file
    display -display "$on" -immutable -title pattern -geometry "$1" "$scratch/pattern.ppm" \
        >>"$scratch/display.log" 2>&1 &
    started_pids+=($!)
    DISPLAY=$on visible_windows 20 --name '^pattern$' >/dev/null ||
        fail "the pattern window did not appear on $on"
}

# tile_root: the pattern tiled over the root window from its corner, so that the pixel at x,y is
# (x mod 256, y mod 256, 64).
tile_root() {
    show_pattern_file
    display -window root "$scratch/pattern.ppm" >>"$scratch/display.log" 2>&1 || true
    [[ $(screen_hex 257 300) == 012C40 ]] || fail "the pattern does not tile the root"
}

# screen_hex X Y [X_DISPLAY]: the colour the screen shows at a point, as RRGGBB.
screen_hex() {
    import -display "${3:-$DISPLAY}" -window root -depth 8 -crop "1x1+$1+$2" txt:- |
        grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}
