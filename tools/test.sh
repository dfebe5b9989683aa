#!/usr/bin/env bash
# Sets up a Debian 12 machine, checks the style, builds everything and runs every test: once as
# built, once under AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of each
# fuzz target. Each build is a preset of CMakePresets.json, in build/<preset>. The style check
# comes first: it takes seconds, the builds minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh --test
bash tools/check-style.sh
jobs=$(nproc)

for preset in test sanitize; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j"$jobs"
    ctest --preset "$preset" -j"$jobs"
done

bash tools/build-fuzz.sh
ctest --preset fuzz -j"$jobs"
