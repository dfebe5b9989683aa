#!/usr/bin/env bash
# uninstall.sh CMAKE BUILD_DIR SOURCE_DIR: installs BUILD_DIR into a scratch prefix and undoes
# it with the uninstall target, which must remove every installed file and no other; without a
# manifest the uninstall script must refuse with a message that says so.
set -euo pipefail
cmake=$1
build=$2
source_dir=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$source_dir/tests/support/sealed.sh"
seal_folders "$scratch"
prefix=$scratch/prefix

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
files_under() {
    find "$1" -type f -o -type l
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
[[ -x $prefix/bin/tinctara ]] || fail "the install put no bin/tinctara into the prefix"
# A file of someone else's in a folder the install shares stays where it is.
mkdir -p "$prefix/share/applications"
touch "$prefix/share/applications/other.desktop"

"$cmake" --build "$build" --target uninstall >"$scratch/uninstall.out" 2>&1 ||
    fail "the uninstall target failed: $(<"$scratch/uninstall.out")"
left=$(files_under "$prefix")
[[ $left == "$prefix/share/applications/other.desktop" ]] ||
    fail "after uninstalling the prefix holds, besides other.desktop: $(grep -v other.desktop <<<"$left")"

if "$cmake" -DMANIFEST="$scratch/install_manifest.txt" -P "$source_dir/tools/uninstall.cmake" \
    >"$scratch/missing.out" 2>&1; then
    fail "uninstalling without a manifest succeeded"
fi
grep -q "No install manifest $scratch/install_manifest.txt" "$scratch/missing.out" ||
    fail "without a manifest the message was: $(<"$scratch/missing.out")"
echo "uninstall removed exactly the installed files"
