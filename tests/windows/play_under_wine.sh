#!/usr/bin/env bash
# The Windows game-en.exe under wine in a real window, beside the Linux
# game-en in the same X server: play_under_wine.sh WINDOWS_BUILD LINUX_BUILD
# WINE_RUN WINE_PREFIX. The Linux program is walked through the menu, the
# level screen and a new board first and each frame kept; the Windows one,
# started from a folder whose name holds letters beyond ASCII, must show each
# of them with 0 pixels differing, then takes a flag, a reveal, the leave box
# and Exit, and must end with exit code 0 and write NIVELL as Linux does.
# Then the end of the session ends it with exit code 0 and nothing written,
# Alt+Enter goes full screen and back, Alt+F4 ends it as the close button
# does, and a missing picture shows its message in a box and ends with code 3.
source "$(dirname "$0")/../support/window_session.sh"
windows_build="$(cd "$1" && pwd)"
linux_build="$(cd "$2" && pwd)"
wine_run="$(cd "$(dirname "$3")" && pwd)/$(basename "$3")"
prefix="$4"
source "$(dirname "$0")/wine_session.sh"

# Waits for the window to show one frame for half a second, and unless $3 is
# empty, one that differs from frame $3 (the input was taken); writes it to $2.
# With $4, the frame must also be mostly the menu's blue: the title before a
# menu has pauses of its own.
settle() {
  local out="$2" unlike="${3:-}" menu="${4:-}" _
  for _ in $(seq 60); do
    dump "$window" "$work/before.xwd" || { sleep 0.2; continue; }
    sleep 0.5
    dump "$window" "$work/after.xwd" || { sleep 0.2; continue; }
    if cmp -s "$work/before.xwd" "$work/after.xwd" &&
      { [ -z "$unlike" ] || [ "$(differing "$work/after.xwd" "$unlike")" != 0 ]; } &&
      { [ -z "$menu" ] || menu_blue "$work/after.xwd"; }; then
      cp "$work/after.xwd" "$out"
      return 0
    fi
  done
  return 1
}

# Waits up to a minute for the window to show exactly frame $2.
await_frame() {
  local want="$2" count="" deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if dump "$window" "$work/now.xwd"; then
      count="$(differing "$work/now.xwd" "$want")"
      [ "$count" = 0 ] && return 0
    fi
    sleep 0.2
  done
  [ -s "$work/now.xwd" ] && python3 "$frames" png "$work/now.xwd" "$windows_build/wine_last_frame.png"
  python3 "$frames" png "$want" "$windows_build/wine_wanted_frame.png"
  if ! kill -0 "$wine_pid" 2>/dev/null; then
    wait_exit "$wine_pid" 1
    fail "$(basename "$want" .xwd): the game ended with $exit_code: $(tail -n 5 "$work/game.log")"
  fi
  fail "$(basename "$want" .xwd): ${count:-all} pixels differ (wine_last_frame.png, wine_wanted_frame.png)"
}

# Presses key $1 in the window and waits until it shows frame $2. A key that
# a loaded machine lost to the focus (the frame still the one before it, $3)
# is pressed again, up to three times.
key_to_frame() {
  local _ deadline
  for _ in 1 2 3; do
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key "$1"
    deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ]; do
      if dump "$window" "$work/now.xwd"; then
        [ "$(differing "$work/now.xwd" "$2")" = 0 ] && return 0
        [ "$(differing "$work/now.xwd" "$3")" = 0 ] || break
      fi
      sleep 0.2
    done
    [ "$SECONDS" -lt "$deadline" ] && break  # the key was taken: the frame moves on
  done
  await_frame "$window" "$2"
}

# key_until KEY WHAT COMMAND...: presses KEY in the window until COMMAND
# succeeds. A key that a loaded machine lost to the focus (nothing seen for
# 15 s) is pressed again, up to three times; fails with WHAT.
key_until() {
  local key="$1" what="$2" try
  shift 2
  for try in 1 2 3; do
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key "$key"
    within 15 "$@" && return 0
  done
  fail "$what (key $key pressed 3 times)"
}
game_ended() { ! kill -0 "$wine_pid" 2>/dev/null; }

# Whether the window's frame is now WIDTH HEIGHT ("1024 768").
frame_size_is() { dump "$window" "$work/now.xwd" && [ "$(python3 "$frames" size "$work/now.xwd")" = "$1" ]; }

full_screen_menu() { frame_size_is "1024 768" && menu_blue "$work/now.xwd"; }

# The pointer rests at one place in the window whenever a frame is compared:
# the game draws it into the picture.
rest_pointer() { xdotool mousemove --window "$1" 600 460; }

start_xvfb 1024x768

# The Linux program's frames.
linux_folder="$work/linux"
mkdir "$linux_folder"
for name in NORMAL.DSS TITOL.DSS BANDERA.DSS; do cp "$linux_build/$name" "$linux_folder/"; done
(cd "$linux_folder" && exec "$linux_build/game-en") &
linux_pid=$!
started_pids+=($linux_pid)
window="$(wait_window Zandovelix)" || fail "the Linux game shows no window"
xdotool windowfocus --sync "$window" 2>/dev/null || true
rest_pointer "$window"
settle "$window" "$work/menu.xwd" "" menu || fail "the Linux menu never shows"
xdotool key s
settle "$window" "$work/levels.xwd" "$work/menu.xwd" || fail "the Linux level screen never shows"
xdotool key i
settle "$window" "$work/menu_i.xwd" "$work/levels.xwd" menu || fail "the Linux menu never comes back"
xdotool key p
settle "$window" "$work/board.xwd" "$work/menu_i.xwd" || fail "the Linux board never shows"
kill -TERM "$linux_pid"
wait_exit "$linux_pid" 10
[ "$exit_code" = 0 ] || fail "the Linux game ended with $exit_code"

# The Windows program, from a folder named with letters beyond ASCII.
folder="$work/Spiel Jörg ゲーム"
mkdir "$folder"
cp "$windows_build/game-en.exe" "$folder/"
for name in NORMAL.DSS TITOL.DSS BANDERA.DSS; do cp "$windows_build/$name" "$folder/"; done

# Starts the Windows game from its folder. Wine's server of the program
# before is let end first: a program started while it shuts down may end at
# once.
start_again() {
  WINEPREFIX="$prefix" timeout 60 wineserver --wait 2>/dev/null || true
  (cd "$folder" && exec "$wine_run" "$prefix" game-en.exe) >"$work/game.log" 2>&1 &
  wine_pid=$!
  started_pids+=($wine_pid)
}
# Waits for the game's window ($1 says which start); says, when none shows,
# whether the game still runs and what it printed.
await_game_window() {
  window="$(wine_window Zandovelix)" && return 0
  local state="still running"
  kill -0 "$wine_pid" 2>/dev/null || { wait_exit "$wine_pid" 1; state="ended with $exit_code"; }
  fail "the Windows game shows no window $1 ($state): $(tail -n 5 "$work/game.log")"
}

# Wine's desktop keeps the X server its session started with: a session
# left from the unit tests (run without one) is ended first.
WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
start_again
await_game_window "at its first start"
xdotool windowfocus --sync "$window" 2>/dev/null || true
rest_pointer "$window"
await_frame "$window" "$work/menu.xwd"
key_to_frame s "$work/levels.xwd" "$work/menu.xwd"
key_to_frame i "$work/menu_i.xwd" "$work/levels.xwd"
key_to_frame p "$work/board.xwd" "$work/menu_i.xwd"
echo "menu, level screen and board: 0 pixels differ from the Linux program"

# A flag, then a reveal: each changes the picture once the pointer rests.
xdotool mousemove --window "$window" 232 179
settle "$window" "$work/over_flag.xwd" || fail "the pointer never rests"
xdotool click 3
settle "$window" "$work/flagged.xwd" "$work/over_flag.xwd" || fail "no flag appeared"
xdotool mousemove --window "$window" 320 251
settle "$window" "$work/over_cell.xwd" || fail "the pointer never rests"
xdotool click 1
settle "$window" "$work/revealed.xwd" "$work/over_cell.xwd" || fail "nothing was uncovered"
# The leave box, by Esc, and a yes: back to the menu.
rest_pointer "$window"
settle "$window" "$work/resting.xwd" || fail "the pointer never rests"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Escape
settle "$window" "$work/leave_box.xwd" "$work/resting.xwd" || fail "no leave box"
key_to_frame y "$work/menu_i.xwd" "$work/leave_box.xwd"
key_until e "Exit never ended the Windows game" game_ended
wait_exit "$wine_pid" 1
[ "$exit_code" = 0 ] || fail "the Windows game ended with $exit_code"
nivell="$(od -An -tu1 "$folder/NIVELL" | tr -s ' ' | sed 's/^ //')"
[ "$nivell" = "13 11 9 20 0 1" ] || fail "NIVELL holds: $nivell"
extra="$(cd "$folder" && ls -A | grep -v -x -e game-en.exe -e NORMAL.DSS -e TITOL.DSS -e BANDERA.DSS -e NIVELL || true)"
[ -z "$extra" ] || fail "the Windows game also wrote: $extra"
echo "played under wine from \"$(basename "$folder")\": exit code 0, NIVELL $nivell"

# Starts the game again and waits for the menu as it was left ($1 says which start).
start_again_at_menu() {
  start_again
  await_game_window "$1"
  rest_pointer "$window"
  await_frame "$window" "$work/menu_i.xwd"
}
# The game ended by $1 with exit code 0, leaving NIVELL as it was.
ended_with_nothing_written() {
  wait_exit "$wine_pid" 30
  [ "$exit_code" = 0 ] || fail "$1 ended the game with $exit_code"
  after="$(od -An -tu1 "$folder/NIVELL" | tr -s ' ' | sed 's/^ //')"
  [ "$after" = "$nivell" ] || fail "$1 left NIVELL as: $after"
  echo "$1: exit code 0, nothing written"
}

# Alt+Enter, then the session's end, at the menu.
start_again_at_menu "again"
# Alt+Enter: full screen, the 4:3 picture filling the 1024 x 768 screen;
# again: the window as it was, showing the same menu.
key_until alt+Return "Alt+Enter under wine: no full-screen menu" full_screen_menu
key_until alt+Return "Alt+Enter again under wine: no window" frame_size_is "640 480"
rest_pointer "$window"
await_frame "$window" "$work/menu_i.xwd"
echo "Alt+Enter under wine: full screen and back"
WINEPREFIX="$prefix" wineboot --end-session </dev/null >/dev/null 2>&1 || true
ended_with_nothing_written "the end of the session"

# Alt+F4 closes the window as its close button does.
start_again_at_menu "a third time"
key_until alt+F4 "Alt+F4 never ended the Windows game" game_ended
ended_with_nothing_written "Alt+F4"

# A missing picture: its message in a box, which Return closes; exit code 3.
rm "$folder/NORMAL.DSS"
start_again
box="$(wine_window Zandovelix)" || fail "no message box for a missing picture"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key --window "$box" Return
wait_exit "$wine_pid" 30
[ "$exit_code" = 3 ] || fail "a missing picture ended the game with $exit_code"
echo "a missing picture: a message box, exit code 3"
