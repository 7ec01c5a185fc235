# Shared by the window tests (sourced): a private Xvfb, a weston nested in
# it, waiting for windows, and clean-up of everything they started.
set -euo pipefail
export LC_ALL=C.UTF-8
# The game opens its window on Wayland wherever WAYLAND_DISPLAY is set: the
# tests' windows go to their own X server (or their own weston), never to the
# desktop the tests were started from.
unset WAYLAND_DISPLAY
work="$(mktemp -d)"
started_pids=()
cleanup() {
  local pid
  for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIPPED: $*"; exit 77; }

# Starts Xvfb on a free display and points DISPLAY at it.
start_xvfb() {
  local number=""
  exec 3< <(Xvfb -displayfd 1 -noreset -screen 0 "${1:-1280x1024}x24" -nolisten tcp 2>/dev/null)
  started_pids+=($!)
  read -r -t 10 number <&3 || fail "Xvfb did not start"
  export DISPLAY=":$number"
}

# Starts weston's X11 backend in the Xvfb as one window of WIDTHxHEIGHT at
# the screen's top left (an output of that size in its own units, at SCALE
# screen pixels each when a third argument names one; with the shell that
# WESTON_SHELL names, such as kiosk-shell.so), and sets WAYLAND_SOCKET_NAME
# to its socket's name.
start_weston() {
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  WAYLAND_SOCKET_NAME="wayland-test-$$"
  weston --backend=x11-backend.so --socket="$WAYLAND_SOCKET_NAME" --width="$1" --height="$2" \
    ${3:+--scale="$3"} ${WESTON_SHELL:+--shell="$WESTON_SHELL"} --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
  weston_pid=$!
  started_pids+=($weston_pid)
  local _
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_SOCKET_NAME" ] && return 0
    sleep 0.1
  done
  cat "$work/weston.log" >&2
  fail "weston did not start"
}

# Prints the id of the visible X window named exactly NAME, waiting up to 10 s.
wait_window() {
  local window="" _
  for _ in $(seq 100); do
    window="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)"
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds for process $1 to end and sets exit_code to its exit
# code ("still running" when it did not end; it is then killed).
wait_exit() {
  local _
  exit_code="still running"
  for _ in $(seq $(($2 * 10))); do
    if ! kill -0 "$1" 2>/dev/null; then
      exit_code=0
      wait "$1" || exit_code=$?
      return 0
    fi
    sleep 0.1
  done
  kill "$1" 2>/dev/null || true
}

# Counts the root window's pixels of colour RRGGBB, within the box LEFT TOP
# RIGHT BOTTOM when given: count left top right bottom.
screen_colour() {
  xwd -root -silent | python3 "$(dirname "${BASH_SOURCE[0]}")/screen_colour.py" "$@"
}

# The same within the X window WINDOW, in the window's own coordinates:
#   window_colour WINDOW RRGGBB [LEFT TOP RIGHT BOTTOM]
window_colour() {
  local window="$1"
  shift
  xwd -id "$window" -silent | python3 "$(dirname "${BASH_SOURCE[0]}")/screen_colour.py" "$@"
}

# within SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds; false when it has not within SECONDS seconds.
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# wait_for SECONDS WHAT COMMAND...: as within, failing with WHAT.
wait_for() {
  local seconds="$1" what="$2"
  shift 2
  within "$seconds" "$@" || fail "$what (waited $seconds s)"
}

# A checksum of the X window WINDOW's pixels.
window_picture() { xwd -id "$1" -silent 2>/dev/null | md5sum | cut -d' ' -f1; }
picture_differs() { [ "$(window_picture "$1")" != "$2" ]; }

# Waits until WINDOW's picture has stayed the same for a third of a second.
window_settled() {
  local last="" now deadline=$((SECONDS + 30))
  while now="$(window_picture "$1")" && [ "$now" != "$last" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "window $1 never came to rest"
    last="$now"
    sleep 0.3
  done
}

# press WINDOW KEY...: types the keys into the focused window, waits until
# WINDOW's picture changes (the game took them) and then comes to rest.
press() {
  local window="$1" before
  shift
  before="$(window_picture "$window")"
  xdotool key "$@"
  wait_for 15 "the keys $* changed nothing in the window" picture_differs "$window" "$before"
  window_settled "$window"
}

# click WINDOW X Y: moves the pointer there, waits for the moved pointer to be
# drawn, clicks, and waits until the click shows and has come to rest.
click() {
  local before
  xdotool mousemove --window "$1" "$2" "$3"
  window_settled "$1"
  before="$(window_picture "$1")"
  xdotool click 1
  wait_for 15 "the click at $2,$3 changed nothing in the window" picture_differs "$1" "$before"
  window_settled "$1"
}

# The game's menu, whole down to its last line (Exit), in WINDOW at 1x.
menu_whole() {
  local count _
  read -r count _ < <(window_colour "$1" 0000aa)
  [ "${count:-0}" -gt 200000 ] || return 1
  read -r count _ < <(window_colour "$1" ffffff 100 408 310 455)
  [ "${count:-0}" -gt 700 ]
}
# The title in WINDOW: its letters on black.
title_showing() {
  local count _
  read -r count _ < <(window_colour "$1" 000000)
  [ "${count:-0}" -gt 200000 ]
}
# skip_title WINDOW [KEY]: ends the title with KEY (Space) and waits for the
# whole menu.
skip_title() {
  xdotool key "${2:-space}"
  wait_for 20 "${2:-space} on the title: no whole menu" menu_whole "$1"
  window_settled "$1"
}
# Waits until the game has drawn its first picture in WINDOW (the title's
# first letter is blue).
wait_drawn() {
  wait_for 15 "nothing drawn in the window" picture_drawn "$1"
}
picture_drawn() {
  local count _
  read -r count _ < <(window_colour "$1" 0000aa)
  [ "${count:-0}" -gt 0 ]
}

# A digest of the screen's rectangle LEFT TOP WIDTH HEIGHT (its pixels go to
# FILE too when one is named).
screen_region() {
  xwd -root -silent | python3 "$(dirname "${BASH_SOURCE[0]}")/screen_region.py" "$1,$2,$3,$4" ${5:+"$5"}
}

# Moves the X pointer to X Y until the WIDTHxHEIGHT rectangle at X Y
# changes (the game's pointer drawn there, a button lit); fails after 10 s.
# Weston's X11 backend may pass over a move that does not cross into its
# window, so each try first leaves it (at the screen's bottom right corner,
# outside weston's window) and then enters it at X Y.
point_at() {
  local before corner _
  before="$(screen_region "$1" "$2" "$3" "$4")"
  corner="$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1] - 1, d[2] - 1}')"
  for _ in $(seq 50); do
    xdotool mousemove $corner
    xdotool mousemove "$1" "$2"
    [ "$(screen_region "$1" "$2" "$3" "$4")" != "$before" ] && return 0
    sleep 0.2
  done
  fail "the pointer did not show at $1,$2"
}
