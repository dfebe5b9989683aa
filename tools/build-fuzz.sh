#!/usr/bin/env bash
# Configures and builds the libFuzzer targets in build/fuzz with clang.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTINCTARA_FUZZ=ON
cmake --build build/fuzz -j"$(nproc)"
