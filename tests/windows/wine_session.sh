# Shared by the tests under wine (sourced after window_session.sh, with
# $prefix the wine prefix): ending wine's own processes with the test,
# waiting for a program's window, and reading its frames back.
frames="$(dirname "${BASH_SOURCE[0]}")/frames.py"

# Wine's own processes (its server, its desktop) end with the test.
trap '[ -z "${prefix:-}" ] || WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; cleanup' EXIT

# A program's first window under wine may take a while: wine starts its own
# services first. Waits up to 60 s for the visible window named $1.
wine_window() {
  local _
  for _ in $(seq 6); do wait_window "$1" && return 0; done
  return 1
}

# A frame of the game's window ($window) into file $2, false when there is
# none. Wine may replace a window by another of the same name while it
# starts: the window is looked up again when it is gone.
dump() {
  xwd -id "$window" -silent >"$2" 2>/dev/null && return 0
  window="$(xdotool search --onlyvisible --name '^Zandovelix$' 2>/dev/null | head -n1 || true)"
  [ -n "$window" ] && xwd -id "$window" -silent >"$2" 2>/dev/null
}
differing() { python3 "$frames" differ "$1" "$2"; }
menu_blue() { [ "$(python3 "$frames" share 0000aa "$1")" -ge 50 ]; }
