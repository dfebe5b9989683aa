#!/usr/bin/env bash
# private_bus_test.sh: the tests' private session bus names no folder outside the test's own,
# and of all the services installed on the machine can start only the accessibility bus.
set -euo pipefail
failure_label=PrivateBusStartsOnlyTheTestsServices
source "$(dirname "$0")/../e2e/session.sh"

require_tools dbus-daemon dbus-send
private_home
start_session_bus

config=$scratch/bus/bus.conf
grep -q '<standard_\|<include\|<servicehelper' "$config" &&
    fail "the bus configuration reaches the machine's own: $(grep '<standard_\|<include' "$config")"
while read -r folder; do
    [[ $folder == "$scratch"/* ]] || fail "the bus configuration names $folder"
done < <(sed -n 's|.*<servicedir>\(.*\)</servicedir>.*|\1|p; s|.*<listen>unix:dir=\(.*\)</listen>.*|\1|p' "$config")

names=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListActivatableNames | sed -n 's/^ *string "\(.*\)"$/\1/p' | sort)
[[ $names == $'org.a11y.Bus\norg.freedesktop.DBus' ]] ||
    fail "the private bus can start: $(tr '\n' ' ' <<<"$names")"
echo "PrivateBusStartsOnlyTheTestsServices passed"
