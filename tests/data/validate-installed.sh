#!/usr/bin/env bash
# validate-installed.sh CMAKE BUILD_DIR: installs BUILD_DIR into a scratch prefix, checks that the
# program, desktop entry, metainfo and icon land in the standard places under one application id
# and point at each other, and runs the desktop's own validators on the installed files.
set -euo pipefail
cmake=$1
build=$2
id=io.github.tinctara.Tinctara
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/scalable/apps/$id.svg
for file in "$desktop" "$metainfo" "$icon"; do
    [[ -f $file ]] || fail "not installed: ${file#"$prefix"/}"
done

# Hints pass (the two main categories are meant); warnings and errors do not.
report=$(desktop-file-validate "$desktop") || fail "desktop-file-validate: $report"
if grep -E ': (warning|error): ' <<<"$report"; then fail "desktop-file-validate warns"; fi
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ -x $prefix/bin/${exec_line%% *} ]] || fail "Exec=$exec_line is not an installed program"
grep -qx "Icon=$id" "$desktop" || fail "the entry does not name the installed icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the installed entry"
echo "installed files valid"
