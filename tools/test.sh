#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds everything and runs every test: once as built, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh --test
jobs=$(nproc)

# Configures and builds one build folder and runs its tests.
build_and_test() {
    local dir=$1
    shift
    # A unity build parses Qt's and GoogleTest's headers once per batch rather than once per file,
    # which halves the build on two cores; the everyday build keeps one file per unit, so a
    # missing include still shows there.
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON \
        -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 "$@"
    cmake --build "$dir" -j"$jobs"
    ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

build_and_test build/test -DBUILD_TESTING=ON

# Any sanitizer report ends the process with a failure. The build needs these too: test
# discovery runs the test binaries.
export ASAN_OPTIONS=halt_on_error=1:print_stacktrace=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp
# Built with clang, which compiles this build a third faster than g++ and checks the code with a
# second compiler's warnings.
build_and_test build/sanitize -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=ON -DTINCTARA_SANITIZE=ON

bash tools/build-fuzz.sh
ctest --test-dir build/fuzz --output-on-failure -j"$jobs"
