#!/usr/bin/env bash
# Plays the real executables in a real X server, driven with xdotool:
#   play_in_window.sh BUILD_DIR
# Start with no saved files, skip the title, choose a level by key, start a
# game, click a cell, open and dismiss the leave box, leave for the menu,
# exit; then check the exit code and the settings file. Also the exit codes
# and messages of a missing image file and of no display, in every edition,
# and that closing the window writes no saved file.
source "$(dirname "$0")/../support/window_session.sh"
build="$(cd "$1" && pwd)"

for name in NORMAL.DSS TITOL.DSS BANDERA.DSS; do cp "$build/$name" "$work/"; done

# No display: the VGA message and exit code 1, for every edition.
declare -A vga=(
  [en]="This program requires a VGA-compatible video device."
  [es]="Este programa requiere un dispositivo de vídeo compatible con VGA."
  [de]="Dieses Programm verlangt einen kompatibel mit VGA Videoadapter."
  [fr]="Ce programme a besoin d'un vidéo-adaptateur VGA."
  [ca]="Aquest programa requereix adaptador de vídeo VGA"
)
for e in en es de fr ca; do
  set +e
  out="$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/game-$e")"
  code=$?
  set -e
  [ "$code" -eq 1 ] || fail "game-$e without display: exit code $code"
  [ "$out" = "${vga[$e]}" ] || fail "game-$e without display printed: $out"
done
# Nobody to read it (a pipe whose reader has gone) or no desktop a player can
# see (an empty driver name, SDL's offscreen and dummy drivers): still the
# message's own exit code, not a signal's or a game run invisibly.
code="$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY python3 -c '
import os, subprocess, sys
reader, writer = os.pipe()
os.close(reader)
print(subprocess.run([sys.argv[1]], stdout=writer).returncode)' "$build/game-en")"
[ "$code" = 1 ] || fail "game-en without display, writing to a closed pipe: exit code $code"
for driver in "" offscreen dummy; do
  set +e
  out="$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER="$driver" timeout 20 "$build/game-en")"
  code=$?
  set -e
  [ "$code" -eq 1 ] && [ "$out" = "${vga[en]}" ] ||
    fail "game-en with SDL_VIDEODRIVER='$driver': exit code $code, printed: $out"
done

# --help and --version answer without a window and end with 0; other
# arguments are ignored (here: the display message as without them).
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$build/game-en" --version)" = "Zandovelix 1.0.0" ] ||
  fail "game-en --version"
help="$(env -u DISPLAY -u WAYLAND_DISPLAY "$build/game-es" --help)" || fail "game-es --help: exit code $?"
[ "${help%%$'\n'*}" = "Uso: game-es [--help | --version]" ] || fail "game-es --help printed: $help"
set +e
out="$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY "$build/game-en" --level=A extra)"
code=$?
set -e
[ "$code" -eq 1 ] && [ "$out" = "${vga[en]}" ] || fail "game-en with other arguments: exit code $code, $out"

start_xvfb 1024x768

# A missing image file: two lines and exit code 3, before any window opens,
# for every edition.
declare -A images=(
  [en]=$'Cannot find necessary .DSS files. Make sure the current directory is set\nproperly.'
  [es]=$'Morquetalo no encuentra los archivos de gráficos necesarios para su\nfuncionamiento. Asegúrese de que el directorio de trabajo apunta correctamente.'
  [de]=$'Die nötigen .DSS Archive werden nicht gefunden, um dieses Programm auszuführen.\nSichern Sie sich davor, daß Sie das Programm vom richtigen Direktorium rufen.'
  [fr]=$'Un ou plus fichiers nécessaires manquent pour éxécuter ce programme.\nAssurez-vous que vous appelez le programme depuis le directoire correct.'
  [ca]=$'Falten un o més arxius necessaris per a l\'execució d\'aquest programa\nAssegureu-vos que el crideu des del directori adequat.'
)
mkdir "$work/noimages"
cp "$work/TITOL.DSS" "$work/BANDERA.DSS" "$work/noimages/"
# The standard output is no terminal here, as from a launcher: the same lines
# also show in a message box titled with the edition's name, which Return
# dismisses.
declare -A titles=([en]=Zandovelix [es]=Morquetalo [de]=Kolbetraxen [fr]=Bourle-tase [ca]=Tirvalosca)
for e in en es de fr ca; do
  (cd "$work/noimages" && exec "$build/game-$e") >"$work/out.txt" &
  pid=$!
  box=""
  for _ in $(seq 50); do
    box="$(xwininfo -root -children | awk -v t="\"${titles[$e]}\":" '$2 == t {print $1; exit}')"
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || { kill "$pid" 2>/dev/null; fail "game-$e with NORMAL.DSS missing: no message box"; }
  xdotool mousemove --window "$box" 20 20 key Return
  set +e
  wait "$pid"
  code=$?
  set -e
  out="$(cat "$work/out.txt")"
  [ "$code" -eq 3 ] || fail "game-$e with NORMAL.DSS missing: exit code $code"
  [ "$out" = "${images[$e]}" ] || fail "game-$e with NORMAL.DSS missing printed: $out"
done

# Starts game-en in a folder and waits for its window; sets game_pid, window.
start_game() {
  (cd "$1" && exec "$build/game-en") &
  game_pid=$!
  window="$(wait_window Zandovelix)" || fail "no window titled Zandovelix"
  # Keys go through the X test extension to the focused window, as typed ones do.
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  wait_drawn "$window"
}

# Waits for the game to end by itself; sets code to its exit code.
await_game() {
  for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game_pid" 2>/dev/null; then kill "$game_pid"; fail "the game did not exit"; fi
  set +e
  wait "$game_pid"
  code=$?
  set -e
}

# A whole session in the window: each key or click waits for the game to
# show the screen before it and checks that the game drew its effect.
start_game "$work"
skip_title "$window"
press "$window" s  # level screen
press "$window" i  # level I: 13 x 11, 20 mines; back to the menu
press "$window" p  # play
# Level I's board starts at (216, 163); at 1x the window shows mode 2 pixels.
click "$window" 320 251  # the first move is never a mine
press "$window" x        # leave box
press "$window" n        # resume
press "$window" Escape   # leave box
xdotool key y            # confirmed by Esc: back to the title
wait_for 15 "Y on the leave box: no title" title_showing "$window"
skip_title "$window" Escape
xdotool key e            # exit

await_game
[ "$code" -eq 0 ] || fail "exit code $code"
nivell="$(od -An -tu1 "$work/NIVELL" | tr -s ' ' | sed 's/^ //')"
[ "$nivell" = "13 11 9 20 0 1" ] || fail "NIVELL holds: $nivell"
echo "played in a window: exit code 0, NIVELL $nivell"

# Closing the window (without a window manager: the window going away) ends
# the program with exit code 0 and writes no saved file, even after a level
# was chosen, which the menu's Exit would write to NIVELL.
closing="$work/closing"
mkdir "$closing"
for name in NORMAL.DSS TITOL.DSS BANDERA.DSS; do cp "$build/$name" "$closing/"; done
start_game "$closing"
skip_title "$window"
press "$window" s  # level screen
press "$window" i  # level I
xdotool windowclose "$window"
await_game
[ "$code" -eq 0 ] || fail "closing the window: exit code $code"
saved="$(cd "$closing" && ls | grep -v '\.DSS$' || true)"
[ -z "$saved" ] || fail "closing the window wrote: $saved"
echo "closed the window: exit code 0, no saved file"
