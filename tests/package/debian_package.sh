#!/usr/bin/env bash
# debian_package.sh SOURCE_DIR VERSION: builds the Debian package with dpkg-buildpackage in a
# scratch copy of SOURCE_DIR, so neither the tree nor its build folders change; runs lintian on
# it, checks the hardening flags in the build log and the binary, unpacks the package into a
# scratch root and checks that the program starts there and that its files sit where a desktop
# looks for them.
set -euo pipefail
source_dir=$(realpath "$1")
version=$2
id=io.github.tinctara.Tinctara
scratch=$(mktemp -d -t tinctara-deb.XXXXXX)
app_pid=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
finish() {
    local status=$?
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid"
        wait "$app_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
    exit "$status"
}
trap finish EXIT

for tool in dpkg-buildpackage dh lintian hardening-check blhc readelf; do
    command -v "$tool" >/dev/null || fail "$tool is not installed; run tools/setup-debian.sh --test"
done

# CMake's project version is the program's; the package's own version has to follow it.
package_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
[[ $package_version == "$version" ]] ||
    fail "debian/changelog is at $package_version, CMakeLists.txt at $version"

# One homepage for the package, its copyright file and the software centres.
homepage=$(sed -n 's/^Homepage: //p' "$source_dir/debian/control")
grep -qx "Source: $homepage" "$source_dir/debian/copyright" ||
    fail "debian/copyright's Source is not the package's homepage $homepage"
grep -q "<url type=\"homepage\">$homepage</url>" "$source_dir/data/$id.metainfo.xml" ||
    fail "the metainfo's homepage is not the package's homepage $homepage"

# dpkg-buildpackage writes its packages next to the tree it builds, so the copy gets a folder of
# its own. Build folders and the VCS stay behind: the package is made from the sources alone.
mkdir "$scratch/src"
tar -C "$source_dir" --exclude=./build --exclude=./.git --exclude='./obj-*' -cf - . |
    tar -C "$scratch/src" -xf -
build_log=$scratch/build.log
if ! (cd "$scratch/src" && DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage -us -uc -b) \
    >"$build_log" 2>&1; then
    tail -n 40 "$build_log" >&2
    fail "dpkg-buildpackage failed"
fi
arch=$(dpkg --print-architecture)
changes=$scratch/tinctara_${version}_$arch.changes
deb=$scratch/tinctara_${version}_$arch.deb
dbgsym=$scratch/tinctara-dbgsym_${version}_$arch.deb
for file in "$changes" "$deb" "$dbgsym"; do
    [[ -f $file ]] || fail "dpkg-buildpackage made no ${file#"$scratch"/}"
done

if ! lintian --fail-on error,warning "$changes" >"$scratch/lintian.txt" 2>&1; then
    cat "$scratch/lintian.txt" >&2
    fail "lintian reports errors or warnings"
fi

# Every compile and link line of the build carries Debian's hardening flags (PIE is the
# compiler's own default on Debian, hence --debian).
blhc --debian --all "$build_log" >&2 || fail "blhc: hardening flags missing from the build"

root=$scratch/root
dpkg -x "$deb" "$root"
dpkg -x "$dbgsym" "$scratch/dbgsym"
program=$root/usr/bin/tinctara
[[ -x $program ]] || fail "the package has no usr/bin/tinctara"
# Fortify turns a libc call into its checked form only where the compiler knows the buffer's
# size; the program's few such calls (memcpy, memmove, memset from the standard containers) have
# none, so hardening-check finds no checked call though the flag is on (blhc saw it above).
# Debian 12's build flags have no control-flow protection to find.
hardening-check --nofortify --nocfprotection "$program" >&2 || fail "hardening-check"

# Stripped, with its debugging symbols in the -dbgsym package under its build id.
if readelf -S --wide "$program" | grep -Eq ' \.(symtab|debug_info) '; then
    fail "usr/bin/tinctara is not stripped"
fi
build_id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
[[ -f $scratch/dbgsym/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug ]] ||
    fail "the -dbgsym package has no debugging symbols for build id $build_id"

for file in usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man1/tinctara.1.gz \
    usr/share/doc/tinctara/copyright usr/share/doc/tinctara/changelog.gz \
    usr/share/doc/tinctara/README.md.gz; do
    [[ -f $root/$file ]] || fail "the package has no $file"
done
release=$(grep -om1 '<release version="[^"]*"' "$root/usr/share/metainfo/$id.metainfo.xml")
[[ $release == "<release version=\"$version\"" ]] ||
    fail "the metainfo's newest release is not $version: $release"

# Public Qt only: a pin to one exact build (qt6-base-abi) would break at every Qt upload.
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends != *"(= "* ]] || fail "the package depends on an exact build: $depends"

# The unpacked program runs on the system's Qt. Qt's painting log reports the first flush of
# the window's backing store: from then on the window is up.
mkdir "$scratch/work" "$scratch/runtime"
chmod 700 "$scratch/runtime"
(cd "$scratch/work" && exec env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_LOGGING_RULES=qt.widgets.painting=true "$program") >/dev/null 2>"$scratch/app.log" &
app_pid=$!
deadline=$((SECONDS + 30))
until grep -q "Flushing top level" "$scratch/app.log"; do
    kill -0 "$app_pid" 2>/dev/null || fail "the unpacked program ended: $(tail -n 5 "$scratch/app.log")"
    ((SECONDS < deadline)) || fail "the unpacked program showed no window in 30 s"
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null || fail "the unpacked program ended after showing its window"
echo "package $(basename "$deb") built, lintian-clean, hardened, and starts from a scratch root"
