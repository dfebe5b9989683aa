#!/usr/bin/env bash
# Configures and builds the libFuzzer targets in build/fuzz with clang.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"
