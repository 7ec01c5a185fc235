#!/usr/bin/env bash
# Start to first picture and memory of game-en.exe under wine beside the
# Linux game-en, in one private X server:
#   start_under_wine.sh WINDOWS_BUILD LINUX_BUILD WINE_RUN WINE_PREFIX [RUNS]
# The first picture is the first frame read back from the X server that is
# not all black (the title's first letter); memory is the game process's
# resident set at the menu (for wine, with wine's own server and services
# beside it).
source "$(dirname "$0")/../../tests/support/window_session.sh"
windows_build="$(cd "$1" && pwd)"
linux_build="$(cd "$2" && pwd)"
wine_run="$(cd "$(dirname "$3")" && pwd)/$(basename "$3")"
prefix="$4"
runs="${5:-5}"
frames="$(dirname "$0")/../../tests/windows/frames.py"
trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; cleanup' EXIT

start_xvfb 1024x768
WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
"$wine_run" "$prefix" cmd.exe /c exit 0 </dev/null >/dev/null 2>&1 || true
for name in NORMAL.DSS TITOL.DSS BANDERA.DSS; do cp "$linux_build/$name" "$work/"; done
cp "$windows_build/game-en.exe" "$work/"

now_ms() { date +%s%3N; }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

# The newest visible window of the game, or nothing.
game_window() { xdotool search --onlyvisible --name '^Zandovelix$' 2>/dev/null | head -n1 || true; }

# Ends a measured run: the game first, then what started it, by force when
# it does not go within ten seconds.
end_run() {
  local game="$1" pid="$2" _
  kill -TERM "$game" "$pid" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$game" "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# measure PATTERN COMMAND...: prints the milliseconds to the first picture
# and the resident memory at the menu, for one run ("- -" when the game
# showed no picture or no menu within a minute). The game's process is the
# command's own, or under wine the newest whose command line matches PATTERN.
measure() {
  local pattern="$1" start window="" first="" deadline pid game
  shift
  start="$(now_ms)"
  (cd "$work" && exec "$@") >/dev/null 2>&1 &
  pid=$!
  deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    window="$(game_window)"
    if [ -n "$window" ] && xwd -id "$window" -silent >"$work/f.xwd" 2>/dev/null &&
      [ "$(python3 "$frames" share 000000 "$work/f.xwd")" -lt 100 ]; then
      first=$(($(now_ms) - start))
      break
    fi
    sleep 0.005
  done
  # The title ends by itself: memory is read once the menu waits.
  local menu=""
  while [ -n "$first" ] && [ "$SECONDS" -lt "$deadline" ]; do
    window="$(game_window)"
    if [ -n "$window" ] && xwd -id "$window" -silent >"$work/f.xwd" 2>/dev/null &&
      [ "$(python3 "$frames" share 0000aa "$work/f.xwd")" -ge 50 ]; then
      menu=yes
      break
    fi
    sleep 0.2
  done
  game="$pid"
  [ -z "$pattern" ] || game="$(pgrep -n -f "$pattern" || echo "$pid")"
  local rss
  rss="$(rss_kb "$game")"
  end_run "$game" "$pid"
  if [ -n "$first" ] && [ -n "$menu" ]; then echo "$first $rss"; else echo "- -"; fi
}

report() {
  local name="$1" pattern="$2"
  shift 2
  local results=() i
  for i in $(seq "$runs"); do results+=("$(measure "$pattern" "$@")"); done
  printf '%s\n' "${results[@]}" | { grep -v '^- ' || true; } | sort -n | awk -v name="$name" -v runs="$runs" '
    { first[NR] = $1; rss += $2 }
    END { if (NR == 0) { printf "%s: no picture in %d runs\n", name, runs; exit }
          printf "%s: start to first picture median %d ms (fastest %d), resident %.1f MB (%d of %d runs)\n",
          name, first[int((NR + 1) / 2)], first[1], rss / NR / 1024, NR, runs }'
}

report "Linux game-en" "" "$linux_build/game-en"
report "game-en.exe under wine" '^[^ ]*game-en\.exe' "$wine_run" "$prefix" game-en.exe
services=0
for p in $(pgrep -f 'wineserver|services.exe|winedevice.exe|explorer.exe|plugplay.exe|svchost.exe|rpcss.exe'); do
  services=$((services + $(rss_kb "$p")))
done
echo "wine's own server and services beside it: resident $((services / 1024)) MB"
