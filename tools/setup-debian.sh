#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, once; later calls only check.
set -euo pipefail

packages=(
    cmake g++ make git pkg-config
    qt6-base-dev libgl-dev libicu-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    locales fonts-ipafont-gothic
    xvfb xauth openbox x11-utils imagemagick xdotool xclip dbus-daemon python3-dbus python3-gi
    libxcb1-dev
    clang libclang-rt-14-dev
    desktop-file-utils appstream dpkg-dev file
)
locales_wanted=("ja_JP.UTF-8 UTF-8" "de_DE.UTF-8 UTF-8" "en_US.UTF-8 UTF-8" "de_DE ISO-8859-1")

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

generate=0
for l in "${locales_wanted[@]}"; do
    if ! grep -qx "$l" /etc/locale.gen 2>/dev/null; then
        echo "$l" | as_root tee -a /etc/locale.gen >/dev/null
        generate=1
    fi
done
available=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | tr -d '-')
for name in ja_jp.utf8 de_de.utf8 en_us.utf8 de_de.iso88591; do
    grep -qx "$name" <<<"$available" || generate=1
done
if [ $generate -eq 1 ]; then
    as_root locale-gen
fi
