#!/usr/bin/env bash
# setup-debian.sh [--test]: installs on Debian 12 what building and running the program need, and
# with --test what the test command needs besides, and generates the locales the tests use. Only
# what is missing is installed; later calls only check.
set -euo pipefail
cd "$(dirname "$0")/.."

# Building and running: the compiler, the package's build dependencies (debian/control is their
# one home) and the font the text boxes are matched to.
build_depends() {
    # Build-Depends holds one package a line, each with at most a version in parentheses.
    sed -n '/^Build-Depends:/,/^[^ ]/{s/^Build-Depends://; /^[^ ]/d; s/(.*)//; s/[ ,]//g; p}' \
        debian/control | grep -vx -e debhelper-compat -e ''
}
mapfile -t packages < <(build_depends)
packages+=(
    fonts-ipafont-gothic
    g++
    make
)

# Testing: one package a line.
test_packages=(
    adwaita-icon-theme
    appstream
    at-spi2-core
    blhc
    build-essential
    clang
    clang-format
    codespell
    dbus-daemon
    debhelper
    desktop-file-utils
    devscripts
    dpkg-dev
    file
    gir1.2-atspi-2.0
    groff-base
    imagemagick
    libbenchmark-dev
    libclang-rt-14-dev
    libgmock-dev
    libgtest-dev
    libxfixes3
    lintian
    llvm
    locales
    openbox
    python3-dbus
    python3-gi
    qt6-translations-l10n
    qt6-wayland
    shellcheck
    weston
    x11-utils
    x11-xserver-utils
    xauth
    xclip
    xdotool
    xvfb
)
test_locales=("ja_JP.UTF-8 UTF-8" "de_DE.UTF-8 UTF-8" "en_US.UTF-8 UTF-8" "fr_FR.UTF-8 UTF-8"
    "de_DE ISO-8859-1")

testing=0
case ${1:-} in
--test) testing=1 ;;
'') ;;
*)
    echo "usage: $0 [--test]" >&2
    exit 2
    ;;
esac
if ((testing)); then packages+=("${test_packages[@]}"); fi

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

((testing)) || exit 0
generate=0
for l in "${test_locales[@]}"; do
    if ! grep -qx "$l" /etc/locale.gen 2>/dev/null; then
        echo "$l" | as_root tee -a /etc/locale.gen >/dev/null
        generate=1
    fi
done
available=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d '-')
for name in ja_jp.utf8 de_de.utf8 en_us.utf8 fr_fr.utf8 de_de.iso88591; do
    grep -qx "$name" <<<"$available" || generate=1
done
if [ $generate -eq 1 ]; then
    as_root locale-gen
fi
