#!/usr/bin/env bash
# Installs what building and running need on Debian 12, builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)"
exec build/release/app/tinctara
