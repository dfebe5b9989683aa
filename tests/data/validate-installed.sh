#!/usr/bin/env bash
# validate-installed.sh CMAKE BUILD_DIR SOURCE_DIR: installs BUILD_DIR into a scratch prefix,
# checks that the program, desktop entry, metainfo and icon (SVG, 48 and 128 px) land in the
# standard places under one application id and point at each other, runs the desktop's own
# validators on the installed files, and checks that the metainfo's screenshot is the one
# shipped in SOURCE_DIR.
set -euo pipefail
source "$(dirname "$0")/installed_icons.sh"
cmake=$1
build=$2
source_dir=$3
id=io.github.tinctara.Tinctara
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$source_dir/tests/support/sealed.sh"
seal_folders "$scratch"
prefix=$scratch/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for file in "$desktop" "$metainfo"; do
    [[ -f $file ]] || fail "not installed: ${file#"$prefix"/}"
done
check_installed_icons "$prefix/share" "$id"

# Even a hint fails: each one names something a desktop shows the wrong way.
report=$(desktop-file-validate "$desktop") || fail "desktop-file-validate: $report"
[[ -z $report ]] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ -x $prefix/bin/${exec_line%% *} ]] || fail "Exec=$exec_line is not an installed program"
grep -qx "Icon=$id" "$desktop" || fail "the entry does not name the installed icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the installed entry"

# Software centres fetch the screenshot from the repository's main branch: it has to be there, at
# the size the metainfo gives.
raw=https://raw.githubusercontent.com/tinctara/tinctara/main/
image=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\(.*\)</image>|\1x\2 \3|p' "$metainfo")
[[ -n $image ]] || fail "the metainfo has no source screenshot with its size"
read -r size url <<<"$image"
[[ $url == "$raw"* ]] || fail "the screenshot $url is not in the repository"
shipped=$source_dir/${url#"$raw"}
[[ -f $shipped ]] || fail "the screenshot ${url#"$raw"} is not in the repository"
[[ $(identify -format '%m %wx%h' "$shipped") == "PNG $size" ]] ||
    fail "${url#"$raw"} is not a $size PNG"
echo "installed files valid"
