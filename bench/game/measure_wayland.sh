#!/usr/bin/env bash
# Measures the real game on Wayland alone: weston's kiosk shell nested in a
# private Xvfb, its output 640 x 480 so that the compositor's X window is the
# game's whole picture at 1x; the game sees WAYLAND_DISPLAY and no DISPLAY.
# Prints game_bench's figures (no start-up figure from it: the compositor's
# window is never black) for each run, to set beside measure_game.sh's X11
# ones, and before them the game's own start: from exec to its first
# picture buffer attached for the compositor (first_attach_ms, seen in
# the client's protocol log), its threads on the menu, and the graphics
# libraries it maps (none when there are none) and whether SDL is loaded.
#
#   bench/game/measure_wayland.sh [BUILD_DIR] [RUNS] [EDITION]
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-3}
edition=${3:-en}
for f in "$build/game-$edition" "$build/game_bench"; do
  [[ -e $f ]] || { echo "missing $f (build the game and game_bench first)" >&2; exit 1; }
done
command -v weston >/dev/null || { echo "weston is not installed" >&2; exit 1; }

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -br -nolisten tcp -noreset 2>/dev/null)
pids+=($!)
read -r -t 10 display <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
socket="wayland-measure-$$"
weston --backend=x11-backend.so --shell=kiosk-shell.so --socket="$socket" --width=640 \
  --height=480 --idle-time=0 --no-config >"$scratch/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/$socket ]] && break; sleep 0.1; done

# The bench starts this wrapper; exec keeps the game's process id its own.
printf '#!/bin/sh\nexec env -u DISPLAY WAYLAND_DISPLAY=%s "%s"\n' "$socket" "$build/game-$edition" \
  >"$scratch/game"
chmod +x "$scratch/game"

# The start: from exec to the first picture buffer the game attaches, seen
# in its protocol log (looked for every millisecond or so).
start_figures() {
  local dir="$scratch/start$1" pid launched first="" threads gl sdl
  mkdir -p "$dir"
  cp "$build"/NORMAL.DSS "$build"/TITOL.DSS "$build"/BANDERA.DSS "$dir"/
  : >"$dir/protocol.log"
  launched=$(date +%s%N)
  (cd "$dir" && exec env -u DISPLAY WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client \
    "$build/game-$edition") 2>"$dir/protocol.log" >/dev/null &
  pid=$!
  for _ in $(seq 5000); do
    if grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$dir/protocol.log"; then
      first=$((($(date +%s%N) - launched) / 1000))
      break
    fi
    sleep 0.001
  done
  sleep 2
  threads=$(ls "/proc/$pid/task" | wc -l)
  gl=$(grep -E 'lib(GL|EGL|GLES|GLX|vulkan)|/dri/|LLVM|swrast' "/proc/$pid/maps" | awk '{print $6}' |
    sort -u | xargs -r -n1 basename | paste -sd, || true)
  # SDL, kept for the bell's sound, is loaded at the first bell only.
  sdl=no
  grep -q libSDL2 "/proc/$pid/maps" && sdl=yes
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  if [[ -n $first ]]; then
    printf 'first_attach_ms %d.%03d ' $((first / 1000)) $((first % 1000))
  else
    printf 'first_attach_ms - '
  fi
  echo "threads_menu $threads gl_libraries ${gl:-none} sdl_on_menu $sdl"
}

for run in $(seq 1 "$runs"); do
  echo "run $run start: $(start_figures "$run")"
  work="$scratch/run$run"
  mkdir -p "$work"
  cp "$build"/NORMAL.DSS "$build"/TITOL.DSS "$build"/BANDERA.DSS "$work"/
  GAME_BENCH_NESTED=1 "$build/game_bench" "$scratch/game" "$work" "$run" 2>/dev/null |
    grep -v click_ms | paste -sd' ' | sed "s/^/run $run: /" || echo "run $run failed" >&2
  sleep 0.5
done
