#!/usr/bin/env bash
# Builds the fuzz targets and runs each for the given number of seconds (default 600), one
# after the other, with a random seed. Each target's corpus grows across runs in
# build/fuzz/long-corpus/<name>; a crash stops the script and leaves its input in
# build/fuzz/artifacts/<name>-crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
bash tools/build-fuzz.sh
for seeds in fuzz/corpus/*/; do
    name=$(basename "$seeds")
    echo "== $name: $seconds s"
    build/fuzz/fuzz/tinctara_"$name"_fuzz -max_total_time="$seconds" -print_final_stats=1 \
        -create_missing_dirs=1 -artifact_prefix=build/fuzz/artifacts/"$name"- \
        build/fuzz/long-corpus/"$name" "$seeds"
done
