# shellcheck shell=bash
# Sourced by the end-to-end test: where the controls of the window are, and what its pixels show.
# Positions are client-area pixels of the window $window; screenshots go to $scratch. At the
# start-up outer size of 6460 x 8660 twips a grid column is 1576 twips, a row 412, and a pixel
# is 15 twips.

: "${scratch:?window_grid.sh is sourced after session.sh}"
# The X window id of the program's window; the test sets it once the window shows.
window=

readonly UnitWidthTwips=1576 UnitHeightTwips=412 TwipsPerPixel=15

# The pixel at a (possibly fractional) number of columns or rows from the client's corner. awk
# reads and writes numbers with a point only in the C locale.
column_x() { LC_ALL=C awk -v c="$1" -v u=$UnitWidthTwips -v p=$TwipsPerPixel 'BEGIN { printf "%d", c * u / p }'; }
row_y() { LC_ALL=C awk -v r="$1" -v u=$UnitHeightTwips -v p=$TwipsPerPixel 'BEGIN { printf "%d", r * u / p }'; }

# click COLUMN ROW: a real left click at that point of the grid.
click() {
    xdotool mousemove --sync --window "$window" "$(column_x "$1")" "$(row_y "$2")" click 1
}

# type_into COLUMN ROW TEXT: clicks into a text box, selects all and types over it.
type_into() {
    click "$1" "$2"
    xdotool key ctrl+a
    xdotool type --delay 20 -- "$3"
}

# A screenshot of the client area, as 8-bit binary PPM.
shoot() {
    import -window "$window" -depth 8 "ppm:$scratch/shot.ppm"
}

# pixel X Y: "R,G,B" of the last screenshot. ImageMagick writes the header as three lines.
pixel() {
    local magic size maxval width offset
    {
        read -r magic
        read -r size
        read -r maxval
    } <"$scratch/shot.ppm"
    [[ $magic == P6 && $maxval == 255 ]] || fail "unexpected screenshot header: $magic $maxval"
    width=${size% *}
    offset=$((${#magic} + ${#size} + ${#maxval} + 3 + ($2 * width + $1) * 3))
    od -An -tu1 -j "$offset" -N3 "$scratch/shot.ppm" | awk '{ printf "%s,%s,%s", $1, $2, $3 }'
}

pixel_is() {
    [[ $(pixel "$1" "$2") == "$3" ]]
}

# shows X Y RGB: a fresh screenshot shows that colour there. Waited on: the window repaints
# only once the program has handled the key press.
shows() {
    shoot
    pixel_is "$@"
}

# expect_pixel X Y RGB WHAT: the last screenshot shows that colour there.
expect_pixel() {
    local got
    got=$(pixel "$1" "$2")
    [[ $got == "$3" ]] || fail "$4: pixel ($1,$2) is ($got), expected ($3)"
}

# await_pixel X Y RGB WHAT: waits for the colour, then fails naming what it should have been.
await_pixel() {
    wait_until 10 shows "$1" "$2" "$3" || expect_pixel "$@"
}

# The swatches: InCLRPIC rows 6 to 8, OutCLRPIC rows 9 to 11, both 4 columns wide.
swatch_x=$(column_x 2)
in_swatch_y=$(row_y 7.5)
out_swatch_y=$(row_y 10.5)

await_swatches() {
    await_pixel "$swatch_x" "$in_swatch_y" "$1" "input swatch InCLRPIC (centre of rows 6-8)"
    await_pixel "$swatch_x" "$out_swatch_y" "$2" "output swatch OutCLRPIC (centre of rows 9-11)"
}

# expect_swatch_edges IN OUT: the input swatch fills rows 6 to 8 and the output swatch rows 9
# to 11, both 4 columns wide; probing 2 pixels from each edge leaves room for pixel rounding.
expect_swatch_edges() {
    local in_top out_top out_end right
    in_top=$(row_y 6)
    out_top=$(row_y 9)
    out_end=$(row_y 12)
    right=$(column_x 4)
    expect_pixel "$swatch_x" $((in_top + 2)) "$1" "top of InCLRPIC (row 6)"
    expect_pixel "$swatch_x" $((out_top - 2)) "$1" "bottom of InCLRPIC (row 8)"
    expect_pixel $((right - 2)) "$in_swatch_y" "$1" "right end of InCLRPIC (column 3)"
    expect_pixel "$swatch_x" $((out_top + 2)) "$2" "top of OutCLRPIC (row 9)"
    expect_pixel "$swatch_x" $((out_end - 2)) "$2" "bottom of OutCLRPIC (row 11)"
    expect_pixel $((right - 2)) "$out_swatch_y" "$2" "right end of OutCLRPIC (column 3)"
    ! pixel_is "$swatch_x" $((in_top - 2)) "$1" ||
        fail "the input swatch reaches above row 6 (pixel $swatch_x,$((in_top - 2)))"
    ! pixel_is $((right + 2)) "$in_swatch_y" "$1" ||
        fail "the input swatch is wider than 4 columns (pixel $((right + 2)),$in_swatch_y)"
    ! pixel_is "$swatch_x" $((out_end + 2)) "$2" ||
        fail "the output swatch reaches below row 11 (pixel $swatch_x,$((out_end + 2)))"
}
