# shellcheck shell=bash
# Sourced by the install and package tests: the icon a desktop finds under the application id,
# as the SVG and at the two pixel sizes rendered from it. Calls the sourcing script's fail.

# check_installed_icons SHARE_DIR ID: SHARE_DIR is the installed share/ folder.
check_installed_icons() {
    local hicolor=$1/icons/hicolor id=$2 size png
    [[ -f $hicolor/scalable/apps/$id.svg ]] || fail "not installed: icons/hicolor/scalable/apps/$id.svg"
    for size in 48x48 128x128; do
        png=$hicolor/$size/apps/$id.png
        [[ -f $png ]] || fail "not installed: icons/hicolor/$size/apps/$id.png"
        [[ $(identify -format '%m %wx%h %A' "$png") == "PNG $size True" ]] ||
            fail "icons/hicolor/$size/apps/$id.png is not a $size PNG with transparency"
    done
}
