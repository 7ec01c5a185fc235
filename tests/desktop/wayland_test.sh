#!/usr/bin/env bash
# The real game under Wayland: weston's X11 backend nested in Xvfb, whose
# window on the Xvfb screen shows the compositor's output:
#   wayland_test.sh BUILD_DIR
# With WAYLAND_DISPLAY set and DISPLAY unset the menu's pixels show on the
# compositor's output, scaled to fit it, and a click on its Exit line ends the game with exit
# code 0; a compositor that goes away ends it with exit code 0 too; with both
# set, the window goes to the X server.
source "$(dirname "$0")/../support/window_session.sh"
build="$(cd "$1" && pwd)"
command -v weston >/dev/null || skip "weston is not installed"

mkdir "$work/game"
cp "$build"/NORMAL.DSS "$build"/TITOL.DSS "$build"/BANDERA.DSS "$work/game/"
# An output of 1600 x 1240: the window opens at 2x, 1280 x 960.
start_xvfb 1700x1300
start_weston 1600 1240
scale=2
x_display="$DISPLAY"

menu_blue=0000aa  # the menu's background
start_on_wayland() {
  (cd "$work/game" && exec env -u DISPLAY WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" \
    "$build/game-en") >"$work/game.log" 2>&1 &
  game_pid=$!
}
# Waits until the whole menu shows at its scale; sets left and top to where
# the picture is on the screen.
wait_for_menu() {
  local count right bottom _
  for _ in $(seq 100); do
    read -r count left top right bottom < <(screen_colour "$menu_blue")
    if [ "$count" -gt $((100000 * scale * scale)) ] && [ $((right - left + 1)) -eq $((640 * scale)) ] &&
      [ $((bottom - top + 1)) -eq $((480 * scale)) ]; then
      return 0
    fi
    sleep 0.2
  done
  cat "$work/game.log" >&2
  fail "no menu on the compositor's output ($count blue pixels, $left,$top to $right,$bottom)"
}

# The menu shows; a click on its Exit line ends the game with exit code 0.
# The blue comes with the title, before its letters have all slid in: a
# click above the menu's lines first lets the title end (on the menu itself
# it does nothing), so that the click on Exit meets the menu.
start_on_wayland
wait_for_menu
xdotool mousemove $((left + 320 * scale)) $((top + 96 * scale)) click 1
sleep 1
xdotool mousemove $((left + 200 * scale)) $((top + 432 * scale)) click 1
wait_exit "$game_pid" 10
[ "$exit_code" = 0 ] || fail "a click on Exit under Wayland: exit code $exit_code"
[ -f "$work/game/NIVELL" ] || fail "the click on Exit did not reach the game: no NIVELL"

# The compositor goes away: the game ends as its close button would.
start_on_wayland
wait_for_menu
kill "$weston_pid"
wait_exit "$game_pid" 10
[ "$exit_code" = 0 ] || fail "the compositor went away: exit code $exit_code"

# Both set, as in a Wayland session with XWayland: the window is an X one.
start_weston 1600 1240
(cd "$work/game" && exec env WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" DISPLAY="$x_display" \
  "$build/game-en") >"$work/game.log" 2>&1 &
game_pid=$!
wait_window Zandovelix >/dev/null || fail "with DISPLAY and WAYLAND_DISPLAY set: no X window"
kill -TERM "$game_pid"
wait_exit "$game_pid" 10
[ "$exit_code" = 0 ] || fail "SIGTERM with both set: exit code $exit_code"
echo "PASS"
