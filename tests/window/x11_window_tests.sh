#!/usr/bin/env bash
# x11_window_tests.sh TEST_BINARY [GTEST_ARGUMENTS...]: the window tests that need another X
# client, run on Qt's X11 platform against a private X server with a window manager.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/../e2e/session.sh"
source "$here/../e2e/x_session.sh"

require_tools Xvfb openbox
start_x_session 1024x768x24
QT_QPA_PLATFORM=xcb "$@"
