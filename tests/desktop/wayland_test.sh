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
screen_width=1700 screen_height=1300
start_xvfb "${screen_width}x$screen_height"
start_weston 1600 1240
scale=2
x_display="$DISPLAY"

menu_blue=0000aa  # the menu's background
start_on_wayland() {
  (cd "$work/game" && exec env -u DISPLAY WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" \
    "$build/game-en") >"$work/game.log" 2>&1 &
  game_pid=$!
}
# Waits until the whole menu shows at its scale, down to its last line (Exit);
# sets left and top to where the picture is on the screen.
menu_shown() {
  local count right bottom _
  read -r count left top right bottom < <(screen_colour "$menu_blue")
  [ "$count" -gt $((100000 * scale * scale)) ] && [ $((right - left + 1)) -eq $((640 * scale)) ] &&
    [ $((bottom - top + 1)) -eq $((480 * scale)) ] || return 1
  read -r count _ < <(screen_colour ffffff $((left + 100 * scale)) $((top + 408 * scale)) \
    $((left + 310 * scale)) $((top + 455 * scale)))
  [ "$count" -gt $((700 * scale * scale)) ]
}
wait_for_menu() {
  local deadline=$((SECONDS + 30))
  until menu_shown; do
    [ "$SECONDS" -lt "$deadline" ] || { cat "$work/game.log" >&2; fail "no whole menu on the compositor's output"; }
    sleep 0.2
  done
}

# The game draws its own white pointer, its tip at the pointer's place; counts
# its pixels in the pointer's box at X Y (the screen's coordinates).
pointer_pixels() {
  screen_colour ffffff "$1" "$2" $(($1 + 12 * scale)) $(($2 + 19 * scale)) | cut -d' ' -f1
}
# Moves the pointer to X Y and waits until the game draws it there. Weston's
# X11 backend may pass over a move that does not cross into its window, so
# each try first leaves the window (at the screen's bottom right corner) and
# then enters it at X Y; a click is only made once the pointer shows.
point_at() {
  local before tries _
  before="$(pointer_pixels "$1" "$2")"
  for tries in 1 2 3 4 5; do
    xdotool mousemove $((screen_width - 1)) $((screen_height - 1))
    xdotool mousemove "$1" "$2"
    for _ in $(seq 20); do
      [ "$(pointer_pixels "$1" "$2")" -gt $((before + 30 * scale * scale)) ] && return 0
      sleep 0.1
    done
  done
  fail "the game's pointer never showed at $1,$2 (weston did not take the move)"
}

# The menu shows, down to its Exit line; a click on Exit ends the game with
# exit code 0.
start_on_wayland
wait_for_menu
point_at $((left + 200 * scale)) $((top + 432 * scale))
xdotool click 1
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
