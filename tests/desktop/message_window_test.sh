#!/usr/bin/env bash
# A start-up message started from a launcher (the standard output no
# terminal) shows in the game's own window on X11 and on Wayland (where no
# dialog program is needed), and however that window ends (a click on OK,
# another program taking the window away, the X server or the compositor
# going away) the program ends with the message's own exit code, 3 for missing pictures:
#   message_window_test.sh BUILD_DIR
source "$(dirname "$0")/../support/window_session.sh"
build="$(cd "$1" && pwd)"
command -v weston >/dev/null || skip "weston is not installed"

mkdir "$work/noimages"
cp "$build/TITOL.DSS" "$build/BANDERA.DSS" "$work/noimages/"
blue=0000aa  # the window's background
scale=2      # the window's scale on the 1600 x 1240 output below

start_game() {
  (cd "$work/noimages" && exec env "$@" "$build/game-en") >"$work/out.txt" 2>&1 &
  game_pid=$!
}
# Waits until the window's blue fills a 640 x 480 picture at the scale; sets
# left and top to where the picture is on the screen.
wait_for_window() {
  local count right bottom _
  for _ in $(seq 100); do
    read -r count left top right bottom < <(screen_colour "$blue")
    if [ "$count" -gt $((200000 * $1 * $1)) ] && [ $((right - left + 1)) -eq $((640 * $1)) ]; then
      return 0
    fi
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.2
  done
  cat "$work/out.txt" >&2
  fail "$2: no message window ($count blue pixels)"
}
expect_code_3() {
  wait_exit "$game_pid" 10
  [ "$exit_code" = 3 ] || fail "$1: exit code $exit_code"
  grep -q "Cannot find necessary .DSS files" "$work/out.txt" || fail "$1: the lines were not printed"
}

# X11: another program destroys the window, or cuts the game's connection,
# or the X server goes away under the window.
start_xvfb 1700x1300
x_server="${started_pids[-1]}"
for how in windowclose windowkill server; do
  start_game -u WAYLAND_DISPLAY
  window="$(wait_window Zandovelix)" || { cat "$work/out.txt" >&2; fail "X11: no message window"; }
  if [ "$how" = server ]; then kill "$x_server"; else xdotool "$how" "$window"; fi
  expect_code_3 "X11, the message window taken away ($how)"
done

# Wayland (where SDL's own box would need the zenity program, not installed
# by tools/install-packages): the window, drawn once and never again, shows
# whole, and its frame shows it focused (the title bar dark: the state the
# compositor gave the window after its first picture has been taken up);
# the compositor going away ends it. A compositor started a moment before
# the game is where a window that held back a configure it had acknowledged
# stayed black: started afresh each time, a few times over.
focused_title=080706  # libdecor's title bar on the focused window
start_xvfb 1700x1300
for start in 1 2 3 4 5; do
  start_weston 1600 1240
  wayland=(-u DISPLAY WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME")
  start_game "${wayland[@]}"
  wait_for_window "$scale" "Wayland, start $start"
  for _ in $(seq 50); do
    read -r count _ < <(screen_colour "$focused_title")
    [ "$count" -gt 10000 ] && break
    sleep 0.1
  done
  [ "$count" -gt 10000 ] || fail "Wayland, start $start: the frame never shows focused ($count)"
  kill "$weston_pid"
  expect_code_3 "the compositor went away under the message window (start $start)"
done

# A key closes it (a click on OK would too: the scripted tests hold both).
# Keys reach the compositor's window under the pointer; one that the nested
# compositor drops before its keyboard focus is set is sent again until the
# game has ended.
start_weston 1600 1240
wayland=(-u DISPLAY WAYLAND_DISPLAY="$WAYLAND_SOCKET_NAME")
start_game "${wayland[@]}"
wait_for_window "$scale" "Wayland"
for _ in $(seq 10); do
  xdotool mousemove $((left + 320 * scale)) $((top + 416 * scale)) key Return
  for _ in $(seq 20); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null || break
done
expect_code_3 "a key under Wayland"
echo "PASS"
