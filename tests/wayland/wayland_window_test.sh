#!/usr/bin/env bash
# Runs the Wayland window's own tests under weston's kiosk shell nested in
# Xvfb: the window fills the 640 x 480 output at the Xvfb screen's top left.
#   wayland_window_test.sh TEST_PROGRAM
source "$(dirname "$0")/../support/window_session.sh"
command -v weston >/dev/null || skip "weston is not installed"
start_xvfb 1024x768
WESTON_SHELL=kiosk-shell.so start_weston 640 480
WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" "$1"
