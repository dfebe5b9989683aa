#!/usr/bin/env bash
# startup-order.sh [-b BUILD_DIR]: writes app/startup-order.txt, the program's functions that run
# from its start to a few seconds after its first paint, as gold's section names, sorted so that
# the list changes only where start-up does. The link lays them out together, so start-up reads
# the program's code from a few pages rather than from all of it. Run it after changing what start-up does
# (needs valgrind); a stale list costs only those pages, never a wrong program.
# shellcheck source-path=SCRIPTDIR/..
set -euo pipefail
cd "$(dirname "$0")/.."
order=$PWD/app/startup-order.txt

build=build/bench
while getopts b: option; do
    case $option in
    b) build=$OPTARG ;;
    *) exit 2 ;;
    esac
done
program=$(realpath "$build/app/tinctara")

source tests/e2e/session.sh
source tests/e2e/x_session.sh
start_x_session 1280x1024x24
start_session_bus
export QT_QPA_PLATFORM=xcb
profile=$scratch/callgrind.out
# Valgrind writes the profile when the program ends, here by the interrupt after its first paint.
timeout -s INT 30 valgrind --tool=callgrind --demangle=no --dump-instr=no \
    --callgrind-out-file="$profile" "$program" >/dev/null 2>"$scratch/valgrind.log" || true
[[ -s $profile ]] || fail "valgrind wrote no profile: $(tail -n 5 "$scratch/valgrind.log")"

# The profile names each function once in full, then by a number in parentheses; a function
# belongs to the object named by the last ob= line. A constructor or destructor runs as its
# complete-object symbol (C1, D1) but is compiled into the section of its base-object one (C2,
# D2); main and static initialisers sit in .text.startup.
LC_ALL=C awk -v program="$program" '
    function named(line, table,    id) {
        if (match(line, /^\([0-9]+\)/)) {
            id = substr(line, 2, RLENGTH - 2)
            if (length(line) > RLENGTH) table[id] = substr(line, RLENGTH + 2)
            return table[id]
        }
        return line
    }
    /^ob=/ { object = named(substr($0, 4), objects) }
    /^cob=/ { named(substr($0, 5), objects) }
    /^cfn=/ { named(substr($0, 5), functions) }
    /^fn=/ {
        name = named(substr($0, 4), functions)
        # A function without a symbol is named by its address, which no section carries.
        if (object == program && name !~ /^0x/ && !(name in seen)) {
            seen[name] = 1
            print ".text." name
            print ".text.startup." name
            base = name
            if (sub(/[CD]1E/, "&", base)) {
                gsub(/C1E/, "C2E", base)
                gsub(/D1E/, "D2E", base)
                print ".text." base
            }
        }
    }' "$profile" | LC_ALL=C sort -u >"$order"
echo "$(grep -c '^\.text\.startup\.' "$order") functions in $order"
