#!/usr/bin/env bash
# debian_package.sh SOURCE_DIR VERSION: builds the Debian source and binary packages with
# dpkg-buildpackage in a scratch copy of SOURCE_DIR, so neither the tree nor its build folders
# change; runs lintian on both, checks the hardening flags in the build log and the binary,
# unpacks the package into a scratch root, checks that the program starts there and that its
# files sit where a desktop looks for them, and runs the package's autopkgtests against it.
set -euo pipefail
source "$(dirname "$0")/../data/installed_icons.sh"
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
source "$source_dir/tests/support/sealed.sh"
seal_folders "$scratch/sealed"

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
# The source package first, from the clean copy: it is what an upload carries.
if ! (cd "$scratch/src" && dpkg-buildpackage -S -us -uc) >"$scratch/source.log" 2>&1; then
    tail -n 40 "$scratch/source.log" >&2
    fail "dpkg-buildpackage -S failed"
fi
dsc=$scratch/tinctara_$version.dsc
[[ -f $dsc ]] || fail "dpkg-buildpackage -S made no ${dsc#"$scratch"/}"
if ! lintian --fail-on error,warning "$dsc" >"$scratch/lintian-source.txt" 2>&1; then
    cat "$scratch/lintian-source.txt" >&2
    fail "lintian reports errors or warnings on the source package"
fi

# Built as README and CONTRIBUTING.md build it, on the two jobs the test is given.
build_log=$scratch/build.log
if ! (cd "$scratch/src" && DEB_BUILD_OPTIONS=parallel=2 dpkg-buildpackage -us -uc -b) \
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
# Fortify finds checked calls (printf, fprintf); memcpy, memmove and memset from the standard
# containers stay unchecked, as the compiler cannot know their buffers' sizes. Debian 12's build
# flags have no control-flow protection to find.
hardening-check --nocfprotection "$program" >&2 || fail "hardening-check"

# Stripped, with its debugging symbols in the -dbgsym package under its build id.
if readelf -S --wide "$program" | grep -Eq ' \.(symtab|debug_info) '; then
    fail "usr/bin/tinctara is not stripped"
fi
build_id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
[[ -f $scratch/dbgsym/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug ]] ||
    fail "the -dbgsym package has no debugging symbols for build id $build_id"

# debhelper compresses the documents of 4 KiB and more, as the manual, and leaves smaller ones.
[[ -f $root/usr/share/doc/tinctara/README.md || -f $root/usr/share/doc/tinctara/README.md.gz ]] ||
    fail "the package has no usr/share/doc/tinctara/README.md"
for file in usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/man/man1/tinctara.1.gz usr/share/man/de/man1/tinctara.1.gz \
    usr/share/man/ja/man1/tinctara.1.gz \
    usr/share/tinctara/translations/tinctara_de.qm usr/share/tinctara/translations/tinctara_ja.qm \
    usr/share/doc/tinctara/copyright usr/share/doc/tinctara/changelog.gz \
    usr/share/doc/tinctara/manual.md.gz; do
    [[ -f $root/$file ]] || fail "the package has no $file"
done
check_installed_icons "$root/usr/share" "$id"
release=$(grep -om1 '<release version="[^"]*"' "$root/usr/share/metainfo/$id.metainfo.xml")
[[ $release == "<release version=\"$version\"" ]] ||
    fail "the metainfo's newest release is not $version: $release"

# Public Qt only: a pin to one exact build (qt6-base-abi) would break at every Qt upload.
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends != *"(= "* ]] || fail "the package depends on an exact build: $depends"

# The unpacked program runs on the system's Qt. Qt's painting log reports the first flush of
# the window's backing store: from then on the window is up.
mkdir "$scratch/work"
(cd "$scratch/work" && exec env QT_QPA_PLATFORM=offscreen \
    QT_LOGGING_RULES=qt.widgets.painting=true "$program") >/dev/null 2>"$scratch/app.log" &
app_pid=$!
deadline=$((SECONDS + 30))
until grep -q "Flushing top level" "$scratch/app.log"; do
    kill -0 "$app_pid" 2>/dev/null || fail "the unpacked program ended: $(tail -n 5 "$scratch/app.log")"
    ((SECONDS < deadline)) || fail "the unpacked program showed no window in 30 s"
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null || fail "the unpacked program ended after showing its window"

# The autopkgtests as autopkgtest runs them: each test of debian/tests/control from the unpacked
# source, with a scratch AUTOPKGTEST_TMP of its own, and any output on stderr a failure unless
# the test allows it. The package is the unpacked one, first on PATH.
tests_control=$scratch/src/debian/tests/control
mapfile -t autopkgtests < <(sed -n 's/^Tests: *//p' "$tests_control")
((${#autopkgtests[@]} > 0)) || fail "debian/tests/control names no test"
for test in "${autopkgtests[@]}"; do
    script=$scratch/src/debian/tests/$test
    [[ -x $script ]] || fail "the autopkgtest $test is not an executable debian/tests/$test"
    restrictions=$(sed -n "/^Tests: *$test\$/,/^\$/s/^Restrictions: *//p" "$tests_control")
    tmp=$scratch/autopkgtest-$test
    mkdir "$tmp"
    status=0
    (cd "$scratch/src" && exec env PATH="$root/usr/bin:$PATH" AUTOPKGTEST_TMP="$tmp" "$script") \
        >"$tmp.out" 2>"$tmp.err" || status=$?
    ((status == 0)) || fail "the autopkgtest $test ended with $status: $(cat "$tmp.out" "$tmp.err")"
    if [[ -s $tmp.err && $restrictions != *allow-stderr* ]]; then
        fail "the autopkgtest $test wrote to stderr: $(<"$tmp.err")"
    fi
done
echo "packages $(basename "$dsc") and $(basename "$deb") built, lintian-clean, hardened; the"
echo "program starts from a scratch root and passes its autopkgtests (${autopkgtests[*]})"
