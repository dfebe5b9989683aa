#!/usr/bin/env bash
# accessible_tests.sh TEST_BINARY [GTEST_ARGUMENTS...]: the tests of what assistive technologies
# are told. Qt tells them nothing offscreen, nor anywhere until it finds the accessibility bus: the
# tests run on Qt's X11 platform against a private X server, with a private session bus whose
# accessibility bus is up before they start.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/../e2e/session.sh"
source "$here/../e2e/x_session.sh"

require_tools Xvfb openbox dbus-daemon dbus-send
start_x_session 1024x768x24
start_accessibility_bus
TINCTARA_TEST_SESSION_BUS=$DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
