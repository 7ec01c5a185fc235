#!/usr/bin/env bash
# The installed game: installs the build into a fresh prefix, moves the whole
# tree elsewhere (nothing absolute may be baked in), checks the files the
# desktop reads, and starts the installed commands under Xvfb:
#   installed_test.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/../support/window_session.sh"
build="$(cd "$1" && pwd)"
source_dir="$(cd "$2" && pwd)"

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/prefix"
prefix="$work/prefix"

declare -A titles=([zandovelix]=Zandovelix [morquetalo]=Morquetalo [kolbetraxen]=Kolbetraxen
                   [bourle-tase]=Bourle-tase [tirvalosca]=Tirvalosca)
expected=(share/games/zandovelix/NORMAL.DSS share/games/zandovelix/TITOL.DSS share/games/zandovelix/BANDERA.DSS
          share/doc/zandovelix/README.md share/doc/zandovelix/NOTICE share/doc/zandovelix/LICENSE
          share/doc/zandovelix/behaviour-notes.md share/man/man6/zandovelix.6
          share/metainfo/org.zandovelix.Zandovelix.metainfo.xml)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/zandovelix.png")
done
for command in "${!titles[@]}"; do
  expected+=("games/$command" "share/applications/$command.desktop")
  [ "$command" = zandovelix ] || expected+=("share/man/man6/$command.6")
done
for f in "${expected[@]}"; do [ -f "$prefix/$f" ] || fail "not installed: $f"; done
for command in "${!titles[@]}"; do [ -x "$prefix/games/$command" ] || fail "$command: not executable"; done
for size in 16 48 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/zandovelix.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size} px icon is not a ${size} x ${size} PNG"
done
grep -q "GNU GENERAL PUBLIC LICENSE" "$prefix/share/doc/zandovelix/LICENSE" || fail "LICENSE is not the GPL"
grep -q "Hershey" "$prefix/share/doc/zandovelix/NOTICE" || fail "NOTICE lost the fonts' terms"

for command in "${!titles[@]}"; do
  entry="$prefix/share/applications/$command.desktop"
  desktop-file-validate "$entry" || fail "$command.desktop does not validate"
  grep -qx "Name=${titles[$command]}" "$entry" || fail "$command.desktop: wrong name"
  grep -qx "Exec=$command" "$entry" || fail "$command.desktop: wrong command"
  grep -qx "StartupWMClass=$command" "$entry" || fail "$command.desktop: wrong window class"
  grep -qx "Categories=Game;LogicGame;" "$entry" || fail "$command.desktop: wrong categories"
done
appstreamcli validate --no-net "$prefix/share/metainfo/org.zandovelix.Zandovelix.metainfo.xml" ||
  fail "the metainfo does not validate"
grep -q '^\.SH EXIT STATUS' "$prefix/share/man/man6/zandovelix.6" || fail "the man page has no exit status"
[ "$(cat "$prefix/share/man/man6/morquetalo.6")" = ".so man6/zandovelix.6" ] ||
  fail "an edition's man page does not lead to the game's"
if command -v man >/dev/null; then
  (cd "$prefix/share/man" && man -l man6/morquetalo.6 2>/dev/null) | grep -q "Cannot find necessary .DSS files" ||
    fail "the man page does not format with the start-up messages"
fi

start_xvfb
export XDG_DATA_HOME="$work/data"
export HOME="$work/home"
mkdir -p "$HOME"

# Each command opens its edition's window with the class its desktop entry
# names; SIGTERM ends it with exit code 0.
mkdir "$work/game-folder"
cp "$prefix"/share/games/zandovelix/*.DSS "$work/game-folder/"
for command in "${!titles[@]}"; do
  (cd "$work/game-folder" && exec "$prefix/games/$command") >"$work/out.txt" 2>&1 &
  pid=$!
  window="$(wait_window "${titles[$command]}")" || fail "$command: no window titled ${titles[$command]}"
  xprop -id "$window" WM_CLASS | grep -q "\"$command\", \"$command\"" ||
    fail "$command: window class $(xprop -id "$window" WM_CLASS)"
  xprop -id "$window" _NET_WM_ICON | grep -q "Icon (64 x 64)" || fail "$command: no window icon"
  kill -TERM "$pid"
  wait_exit "$pid" 10
  [ "$exit_code" = 0 ] || fail "$command: SIGTERM gave exit code $exit_code"
done

# Skips the title, then E on the menu ends the game, which writes NIVELL:
# play_and_exit FOLDER [LAUNCHER...], the game started in FOLDER through the
# launcher when one is given.
play_and_exit() {
  local folder="$1" pid window
  shift
  rm -f "$folder/NIVELL"
  (cd "$folder" && exec "$@" "$prefix/games/zandovelix") >"$work/out.txt" 2>&1 &
  pid=$!
  window="$(wait_window Zandovelix)" || { cat "$work/out.txt" >&2; fail "started in $folder: no window"; }
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.5
  xdotool key space
  sleep 1
  xdotool key e
  wait_exit "$pid" 10
  [ "$exit_code" = 0 ] || fail "started in $folder: E on the menu gave exit code $exit_code"
}

# In a game folder the saved files stay beside the pictures.
play_and_exit "$work/game-folder"
[ -f "$work/game-folder/NIVELL" ] || fail "started in a game folder: no NIVELL there"
[ ! -e "$XDG_DATA_HOME/zandovelix/NIVELL" ] || fail "started in a game folder: NIVELL in the player's folder"

# Anywhere else the installed pictures are read and the saved files go to
# the player's data folder.
mkdir "$work/elsewhere"
play_and_exit "$work/elsewhere"
[ -f "$XDG_DATA_HOME/zandovelix/NIVELL" ] || fail "started elsewhere: no NIVELL in \$XDG_DATA_HOME/zandovelix/"
[ ! -e "$work/elsewhere/NIVELL" ] || fail "started elsewhere: NIVELL in the current folder"
[ -z "$(ls -A "$prefix/share/games/zandovelix" | grep -v '\.DSS$')" ] ||
  fail "saved files beside the installed pictures: $(ls -A "$prefix/share/games/zandovelix")"

# Installed with the prefix the player's data folder lies in (as with
# --prefix ~/.local): removing the player's folder to reset the records
# leaves the installed pictures, and the game starts as before.
XDG_DATA_HOME="$prefix/share" play_and_exit "$work/elsewhere"
[ -f "$prefix/share/zandovelix/NIVELL" ] || fail "no NIVELL in the player's folder under the prefix"
rm -rf "$prefix/share/zandovelix"
XDG_DATA_HOME="$prefix/share" play_and_exit "$work/elsewhere"
[ -f "$prefix/share/zandovelix/NIVELL" ] || fail "after a reset of the records: no NIVELL"
echo "the player's folder removed: the game starts, its pictures are elsewhere"

# A player whose folder cannot be named from the environment (HOME and
# XDG_DATA_HOME unset) gets the home folder of the password database; for a
# player without one (nobody's /nonexistent) nothing is saved, and never into
# the folder the game was started in.
if [ "$(id -u)" = 0 ]; then
  chmod 755 "$work"
  mkdir -m 777 "$work/nobody-here"
  play_and_exit "$work/nobody-here" env -u HOME -u XDG_DATA_HOME \
    setpriv --reuid=65534 --regid=65534 --clear-groups
  [ -z "$(ls -A "$work/nobody-here")" ] ||
    fail "no player's folder: saved files in the current folder: $(ls -A "$work/nobody-here")"
  echo "no home folder: nothing saved, the current folder left alone"
else
  echo "SKIP the player without a home folder: needs root to become one"
fi
echo "PASS"
