#!/usr/bin/env bash
# Closing the game's window ends the program at once with exit code 0 and
# writes no saved file, even after a level was chosen (which the menu's Exit
# would write to NIVELL):
#   close_window.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

for name in NORMAL.DSS TITOL.DSS BANDERA.DSS; do cp "$build/$name" "$work/"; done

exec 3< <(Xvfb -displayfd 1 -noreset -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 10 display <&3 || fail "Xvfb did not start"
export DISPLAY=":$display" SDL_VIDEODRIVER=x11
unset WAYLAND_DISPLAY

(cd "$work" && exec "$build/game-en") &
game_pid=$!
window=""
for _ in $(seq 100); do
  window="$(xdotool search --onlyvisible --name '^Zandovelix$' 2>/dev/null | head -n1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled Zandovelix"
xdotool windowfocus --sync "$window" 2>/dev/null || true
send() { xdotool key "$@"; sleep 0.4; }
sleep 0.3
send space  # skips the title
sleep 0.6
send s      # level screen
send i      # level I: the settings now differ from the file-less default
sleep 0.5

# Without a window manager, closing is the window going away.
xdotool windowclose "$window"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then kill "$game_pid"; fail "the game did not end"; fi
set +e
wait "$game_pid"
code=$?
set -e
[ "$code" -eq 0 ] || fail "exit code $code"
saved="$(cd "$work" && ls | grep -v '\.DSS$' || true)"
[ -z "$saved" ] || fail "closing the window wrote: $saved"
echo "closed the window: exit code 0, no saved file"
