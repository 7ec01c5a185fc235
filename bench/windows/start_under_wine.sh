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

# measure PATTERN COMMAND...: prints the milliseconds to the first picture
# and the resident memory at the menu, for one run. The game's process is the
# command's own, or under wine the newest whose command line matches PATTERN.
measure() {
  local pattern="$1" start window="" _ pid game
  shift
  start="$(now_ms)"
  (cd "$work" && exec "$@") >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 2000); do
    window="$(xdotool search --onlyvisible --name '^Zandovelix$' 2>/dev/null | head -n1 || true)"
    if [ -n "$window" ] && xwd -id "$window" -silent >"$work/f.xwd" 2>/dev/null &&
      [ "$(python3 "$frames" share 000000 "$work/f.xwd")" -lt 100 ]; then
      break
    fi
    sleep 0.005
  done
  local first=$(($(now_ms) - start))
  sleep 8  # the title ends: the menu waits
  game="$pid"
  [ -z "$pattern" ] || game="$(pgrep -n -f "$pattern" || echo "$pid")"
  local rss
  rss="$(rss_kb "$game")"
  kill -TERM "$game" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$first $rss"
}

report() {
  local name="$1" pattern="$2"
  shift 2
  local results=() i
  for i in $(seq "$runs"); do results+=("$(measure "$pattern" "$@")"); done
  printf '%s\n' "${results[@]}" | sort -n | awk -v name="$name" '
    { first[NR] = $1; rss += $2 }
    END { printf "%s: start to first picture median %d ms (fastest %d), resident %.1f MB\n",
          name, first[int((NR + 1) / 2)], first[1], rss / NR / 1024 }'
}

report "Linux game-en" "" "$linux_build/game-en"
report "game-en.exe under wine" '^[^ ]*game-en\.exe' "$wine_run" "$prefix" game-en.exe
services=0
for p in $(pgrep -f 'wineserver|services.exe|winedevice.exe|explorer.exe|plugplay.exe|svchost.exe|rpcss.exe'); do
  services=$((services + $(rss_kb "$p")))
done
echo "wine's own server and services beside it: resident $((services / 1024)) MB"
