#!/usr/bin/env bash
# Measures the real game under a private Xvfb (1024x768x24, black root, so the
# window opens at 1x): start to first picture, resident memory, idle
# processor use on the menu and during a game, and a click's delay to changed
# pixels. Each run starts the executable afresh in a new temporary directory
# holding copies of the image files only (no saved files).
#
#   bench/game/measure_game.sh [BUILD_DIR] [RUNS] [EDITION] [IDLE_SECONDS]
#   e.g. bench/game/measure_game.sh build-perf 5 en
# (IDLE_SECONDS, 10 unless given, shortens the idle stretches for a quick run.)
# With GAME_BENCH_PRESS_AFTER_SECOND_MS=8 in the environment every press comes
# 8 ms after a change of second of the time of day, just after the clock's
# present.
set -euo pipefail

build=${1:-build}
runs=${2:-5}
edition=${3:-en}
idle=${4:-10}
build=$(cd "$build" && pwd)
exe="$build/game-$edition"
bench="$build/game_bench"
for f in "$exe" "$bench" "$build/NORMAL.DSS" "$build/TITOL.DSS" "$build/BANDERA.DSS"; do
  [[ -e $f ]] || { echo "missing $f (build the game and game_bench first)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb writes its display number to the given descriptor once it accepts
# clients.
mkfifo "$scratch/displayfd"
exec {numbers}<>"$scratch/displayfd"
Xvfb -displayfd "$numbers" -screen 0 1024x768x24 -br -nolisten tcp -noreset \
  >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 -u "$numbers" display || { echo "Xvfb did not start" >&2; exit 1; }
exec {numbers}>&-
export DISPLAY=":$display"
export SDL_VIDEODRIVER=x11
unset WAYLAND_DISPLAY

for run in $(seq 1 "$runs"); do
  work="$scratch/run$run"
  mkdir -p "$work"
  cp "$build"/NORMAL.DSS "$build"/TITOL.DSS "$build"/BANDERA.DSS "$work"/
  "$bench" "$exe" "$work" "$run" "$idle" >"$scratch/figures$run" || echo "run $run failed" >&2
  sed 's/^/  /' <"$scratch/figures$run" | grep -v click_ms | paste -sd' ' | sed "s/^/run $run:/"
  cat "$scratch/figures$run" >>"$scratch/all"
  sleep 0.5
done

# Median and spread (lowest, highest) of each figure over the runs; the
# clicks' median over every click of every run besides.
summary() {
  local name=$1 label=$2 target=$3
  local values
  values=$(awk -v n="$name" '$1 == n { print $2 }' "$scratch/all" | sort -g)
  [[ -n $values ]] || { printf '%-44s no reading\n' "$label"; return; }
  echo "$values" | awk -v label="$label" -v target="$target" '
    { v[NR] = $1 }
    END {
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%-44s median %9.3f  (%.3f .. %.3f, n=%d)  target %s\n", label, m, v[1], v[NR], NR, target
    }'
}
echo "game-$edition, $runs runs:"
summary first_picture_ms "start to first picture (ms)" "<= 60"
summary rss_menu_kb "resident memory on the menu (kB)" "<= 20480"
summary rss_game_kb "resident memory during a game (kB)" "<= 20480"
summary cpu_menu_pct "processor on the menu, 10 s (% of a core)" "<= 0.2"
summary cpu_menu_ns_pct "  the same, scheduler's ns count (%)" "<= 0.2"
summary cpu_game_pct "processor in a game, 10 s (% of a core)" "<= 0.2"
summary cpu_game_ns_pct "  the same, scheduler's ns count (%)" "<= 0.2"
summary wakeups_menu_per_s "wake-ups a second on the menu" "as few as can be"
summary wakeups_game_per_s "wake-ups a second in a game (clock running)" "1"
summary click_median_ms "click to changed pixels, median a run (ms)" "<= 2"
summary click_ms "click to changed pixels, every click (ms)" "<= 2"
# The clicks' tail: the slowest tenth and hundredth, and how many passed 5 ms.
awk '$1 == "click_ms" { print $2 }' "$scratch/all" | sort -g | awk '
  { v[NR] = $1; if ($1 > 5) slow++ }
  END { if (NR) printf "%-44s p90 %.3f  p99 %.3f  max %.3f  over 5 ms: %d of %d\n",
        "click to changed pixels, tail (ms)", v[int(NR * 0.9 + 0.5)], v[int(NR * 0.99 + 0.5)], v[NR], slow, NR }'
