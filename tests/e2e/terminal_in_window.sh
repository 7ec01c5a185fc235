#!/usr/bin/env bash
# The terminal a game is started from, with the game's window in a real X
# server: while the window is up the terminal shows its alternate screen
# without a cursor; every way out gives the cursor and the normal screen
# back. A message printed before the window opens lands on the normal screen,
# and an output that is no terminal gets none of this.
#   terminal_in_window.sh BUILD_DIR
source "$(dirname "$0")/../support/window_session.sh"
build="$(cd "$1" && pwd)"

for name in NORMAL.DSS TITOL.DSS BANDERA.DSS; do cp "$build/$name" "$work/"; done
mkdir "$work/noimages"

start_xvfb 1024x768

held=$'\e[?1049h\e[?25l'
given=$'\e[?25h\e[?1049l'

# Runs game-en in DIR on a pseudo-terminal (script(1)), in the foreground or,
# with job control, in the background; once its window is up ends it with HOW
# (a signal name, or "close" for the window destroyed); leaves what the
# terminal received, without script's own lines, in $received and the exit
# code in $code.
on_terminal() {
  local dir="$1" how="$2" where="${3:-foreground}"
  rm -f "$work/pid" "$work/typescript"
  local run="echo \$\$ > '$work/pid' && exec '$build/game-en'"
  if [ "$where" = background ]; then
    run="set -m; '$build/game-en' & echo \$! > '$work/pid'; wait"
  fi
  script -qfec "cd '$dir' && $run" "$work/typescript" </dev/null >/dev/null 2>&1 &
  local script_pid=$!
  if [ "$how" != none ]; then
    local window
    window="$(wait_window Zandovelix)" || fail "no window ($how)"
    wait_drawn "$window"
    if [ "$how" = close ]; then
      xdotool windowclose "$window"
    else
      kill "-$how" "$(cat "$work/pid")"
    fi
  fi
  set +e
  wait "$script_pid"
  code=$?
  set -e
  # script(1) frames the session with a line of its own at each end.
  received="$(sed '1d;$d' "$work/typescript")"
}

for how in TERM INT close; do
  on_terminal "$work" "$how"
  [ "$code" -eq 0 ] || fail "ended by $how: exit code $code"
  [ "$received" = "$held$given" ] || fail "ended by $how, the terminal got: $(printf %q "$received")"
done

on_terminal "$work/noimages" none
[ "$code" -eq 3 ] || fail "without pictures: exit code $code"
case "$received" in
  *$'\e'*) fail "the message before the window came with: $(printf %q "$received")" ;;
  "Cannot find necessary .DSS files."*) ;;
  *) fail "without pictures the terminal got: $(printf %q "$received")" ;;
esac

# Started in the background, the game leaves the shell's screen alone.
on_terminal "$work" TERM background
case "$received" in
  *$'\e'*) fail "a game in the background sent: $(printf %q "$received")" ;;
esac

# Not a terminal: nothing but what the game prints.
(cd "$work" && exec "$build/game-en" >"$work/output") &
game_pid=$!
window="$(wait_window Zandovelix)" || fail "with a file as output: no window"
wait_drawn "$window"
kill -TERM "$game_pid"
wait "$game_pid" || fail "game-en with a file as output: exit code $?"
[ ! -s "$work/output" ] || fail "a file as output got: $(od -c "$work/output" | head -n3)"
echo "terminal checks passed"
