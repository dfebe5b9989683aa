#!/usr/bin/env bash
# check-style.sh: fails on any formatting difference from .clang-format in a tracked C++ file, on
# any shellcheck finding in a tracked shell script and on any misspelling codespell finds in a
# tracked file (.codespellrc says what it leaves out). .shellcheckrc has shellcheck follow sourced
# helpers from the sourcing script's own folder, as they are found when it runs, here and when a
# developer runs shellcheck by hand.
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in clang-format shellcheck codespell git; do
    command -v "$tool" >/dev/null || {
        echo "check-style: $tool is not installed; run tools/setup-debian.sh --test" >&2
        exit 1
    }
done

status=0
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
clang-format --dry-run -Werror -- "${sources[@]}" || status=1

mapfile -t scripts < <(git ls-files -- '*.sh' .ci/run)
shellcheck -- "${scripts[@]}" || status=1

mapfile -t tracked < <(git ls-files)
codespell -- "${tracked[@]}" || status=1

if ((status)); then
    echo "check-style: fix the findings above (clang-format -i FILE for the formatting," \
        "codespell -w FILE for the spelling)" >&2
else
    echo "check-style: ${#sources[@]} C++ files formatted, ${#scripts[@]} shell scripts clean," \
        "${#tracked[@]} files spelt right"
fi
exit "$status"
