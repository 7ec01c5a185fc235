#!/usr/bin/env bash
# The real game under Wayland: weston's X11 backend nested in Xvfb, whose
# window on the Xvfb screen shows the compositor's output:
#   wayland_test.sh BUILD_DIR
# The game's own Wayland window: the menu's pixels on the compositor's
# output at scale 1 and 2, the same as the X11 window's pixel for pixel; no
# graphics driver in the process; keys (Alt+Enter's full screen too) and
# clicks reach the game; the close button, and a compositor that goes away,
# end it with exit code 0; with DISPLAY set too (a session with XWayland) the
# window is still a Wayland one.
source "$(dirname "$0")/../support/window_session.sh"
build="$(cd "$1" && pwd)"
command -v weston >/dev/null || skip "weston is not installed"

mkdir "$work/game"
cp "$build"/NORMAL.DSS "$build"/TITOL.DSS "$build"/BANDERA.DSS "$work/game/"
# An output of 1600 x 1240: the window opens at 2x, 1280 x 960; so does the
# X11 window on the 1700 x 1300 screen.
start_xvfb 1700x1300
start_weston 1600 1240
scale=2
x_display="$DISPLAY"

menu_blue=0000aa    # the menu's background
title_cyan=55ffff  # the best times' title
start_on_wayland() {
  (cd "$work/game" && exec env -u DISPLAY WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" \
    "$build/game-en") >"$work/game.log" 2>&1 &
  game_pid=$!
}
# Waits until the whole menu shows WIDTH x HEIGHT; sets left, top, right and
# bottom to where the picture is on the screen.
wait_for_picture() {
  local count _
  for _ in $(seq 100); do
    read -r count left top right bottom < <(screen_colour "$menu_blue")
    if [ "$count" -gt $(($1 * $2 / 3)) ] && [ $((right - left + 1)) -eq "$1" ] &&
      [ $((bottom - top + 1)) -eq "$2" ]; then
      return 0
    fi
    sleep 0.2
  done
  cat "$work/game.log" >&2
  fail "no $1 x $2 menu on the screen ($count blue pixels, $left,$top to $right,$bottom)"
}
wait_for_menu() { wait_for_picture $((640 * scale)) $((480 * scale)); }
# Waits until the screen shows at least $2 pixels of colour $1.
wait_for_colour() {
  local count _
  for _ in $(seq 50); do
    read -r count _ < <(screen_colour "$1")
    [ "$count" -ge "$2" ] && return 0
    sleep 0.2
  done
  fail "no $2 pixels of $1 on the screen ($count)"
}
# A digest of the picture's pixels (written to file $1 too, when named).
picture_region() { screen_region "$left" "$top" $((640 * scale)) $((480 * scale)) ${1:+"$1"}; }
# Waits until the picture is still: two looks a third of a second apart
# that agree (how stillness is seen); the last look's pixels go to file $1
# when named. Fails after 50 looks.
wait_picture_at_rest() {
  local previous="" now _
  for _ in $(seq 50); do
    now="$(picture_region "${1:-}")"
    [ "$now" = "$previous" ] && return 0
    previous="$now"
    sleep 0.3
  done
  fail "the picture did not come to rest"
}
# The picture's pixels once they stay still (the title's letters have
# slid in), with the game's pointer drawn at picture point 600,460, into
# file $1.
capture_menu() {
  point_at $((left + 600 * scale)) $((top + 460 * scale)) $((16 * scale)) $((16 * scale))
  wait_picture_at_rest "$1"
}
# No OpenGL, EGL or Vulkan library, and no graphics driver, is mapped into
# the process; nor SDL (kept for the bell alone, loaded at the first one) and
# the libgbm and libdrm it links.
check_no_graphics_driver() {
  local drivers
  drivers="$(grep -E 'lib(GL|EGL|GLES|GLX|OpenGL|vulkan|gbm|drm|SDL2)|/dri/|LLVM|lavapipe|swrast|mesa' \
    "/proc/$1/maps" | awk '{print $6}' | sort -u || true)"
  [ -z "$drivers" ] || fail "graphics libraries loaded: $drivers"
  grep -q libwayland-client "/proc/$1/maps" || fail "the game does not use Wayland"
}
picture_differs_from() { [ "$(picture_region)" != "$1" ]; }
# Types KEY and waits until the picture changes and comes to rest.
press_on_wayland() {
  local before
  before="$(picture_region)"
  xdotool key "$1"
  wait_for 15 "the key $1 changed nothing on the screen" picture_differs_from "$before"
  wait_picture_at_rest
}
sdl_mapped() { grep -q libSDL2 "/proc/$1/maps"; }

# The menu shows at 2x; no graphics driver is loaded.
start_on_wayland
wait_for_menu
check_no_graphics_driver "$game_pid"
# The keyboard: B shows the best times, Esc goes back to the menu.
xdotool key b
wait_for_colour "$title_cyan" $((1000 * scale * scale))
xdotool key Escape
wait_for_menu
# Alt+Enter: full screen, the 4:3 picture as large as the 1600 x 1240 output
# lets it be, between black bars; again: the window as it was.
xdotool key alt+Return
wait_for_picture 1600 1200
[ "$top" = 20 ] || fail "full screen: the picture starts at row $top, not 20"
xdotool key alt+Return
wait_for_menu
capture_menu "$work/wayland-1.rgb"
# A click on the Exit line ends the game with exit code 0. The game's drawn
# pointer shows where the click lands first.
point_at $((left + 200 * scale)) $((top + 432 * scale)) $((16 * scale)) $((16 * scale))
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

# An output at scale 2 (800 x 620 of its units): the window opens at 1x in
# those units and draws its picture in the output's pixels, 1280 x 960, the
# same as at scale 1.
start_weston 800 620 2
start_on_wayland
wait_for_menu
capture_menu "$work/wayland-2.rgb"
cmp -s "$work/wayland-1.rgb" "$work/wayland-2.rgb" || fail "the menu at scale 2 differs from scale 1"
# The close button, at the frame's top right above the picture, lights
# when the pointer is over it; a click on it ends the game with exit code 0.
point_at $((right - 16 * scale)) $((top - 12 * scale)) 4 4
xdotool click 1
wait_exit "$game_pid" 10
[ "$exit_code" = 0 ] || fail "the close button: exit code $exit_code"

# Both set, as in a Wayland session with XWayland: the window is a Wayland
# one all the same, and no X client starts the X server for it.
(cd "$work/game" && exec env WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME" DISPLAY="$x_display" \
  "$build/game-en") >"$work/game.log" 2>&1 &
game_pid=$!
wait_for_menu
# The bell (Backspace in the custom board's empty first number) loads SDL for
# its sound, and the game goes on.
check_no_graphics_driver "$game_pid"
press_on_wayland s
press_on_wayland p
xdotool key BackSpace
wait_for 15 "the bell did not load SDL" sdl_mapped "$game_pid"
press_on_wayland 9
if xdotool search --onlyvisible --name "^Zandovelix\$" >/dev/null 2>&1; then
  fail "with DISPLAY and WAYLAND_DISPLAY set: an X window"
fi
kill -TERM "$game_pid"
wait_exit "$game_pid" 10
[ "$exit_code" = 0 ] || fail "SIGTERM with both set: exit code $exit_code"

# The X11 window on the bare X server shows the same menu pixel for pixel.
kill "$weston_pid"
(cd "$work/game" && exec env -u WAYLAND_DISPLAY DISPLAY="$x_display" "$build/game-en") \
  >"$work/game.log" 2>&1 &
game_pid=$!
window="$(wait_window Zandovelix)" || fail "no X window"
# The window is the picture at 2x: its place is the picture's.
read -r left top < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4}
  /Absolute upper-left Y/ {print x, $4}')
capture_menu "$work/x11.rgb"
cmp -s "$work/wayland-1.rgb" "$work/x11.rgb" || fail "the Wayland window's menu differs from the X11 window's"
kill -TERM "$game_pid"
wait_exit "$game_pid" 10
echo "PASS"
