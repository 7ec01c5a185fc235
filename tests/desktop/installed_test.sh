#!/usr/bin/env bash
# The installed game: installs the build into a fresh prefix, starts it from
# its desktop entry as a menu does (with a PATH that lacks the prefix), moves
# the whole tree elsewhere (nothing else absolute may be baked in), checks the
# files the desktop reads, starts the installed commands under Xvfb, and
# takes a scratch install back with the uninstall target, leaving nothing:
#   installed_test.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/../support/window_session.sh"
build="$(cd "$1" && pwd)"
source_dir="$(cd "$2" && pwd)"

cmake --install "$build" --prefix "$work/first" >/dev/null
start_xvfb
export XDG_DATA_HOME="$work/data"
export HOME="$work/home"
mkdir -p "$HOME"

# Each entry names its command where it was installed; started from the
# entry, with Debian's stock PATH (no games folder of the prefix on it), the
# game's window opens. gio starts the entry as the desktop's menu does.
for command in zandovelix morquetalo kolbetraxen bourle-tase tirvalosca; do
  entry="$work/first/share/applications/$command.desktop"
  grep -qx "Exec=$work/first/games/$command" "$entry" || fail "$command.desktop: Exec=$(grep ^Exec= "$entry")"
  grep -qx "StartupNotify=true" "$entry" || fail "$command.desktop: no StartupNotify"
done
(cd "$work" && env PATH=/usr/local/bin:/usr/bin:/bin gio launch "$work/first/share/applications/zandovelix.desktop") \
  >"$work/gio.txt" 2>&1 || { cat "$work/gio.txt" >&2; fail "gio launch of zandovelix.desktop failed"; }
window="$(wait_window Zandovelix)" || { cat "$work/gio.txt" >&2; fail "zandovelix.desktop opened no window"; }
pid="$(xdotool getwindowpid "$window")"
kill -TERM "$pid"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$pid" 2>/dev/null || fail "the game started from its entry did not end on SIGTERM"

mv "$work/first" "$work/prefix"
prefix="$work/prefix"

declare -A titles=([zandovelix]=Zandovelix [morquetalo]=Morquetalo [kolbetraxen]=Kolbetraxen
                   [bourle-tase]=Bourle-tase [tirvalosca]=Tirvalosca)
expected=(share/games/zandovelix/NORMAL.DSS share/games/zandovelix/TITOL.DSS share/games/zandovelix/BANDERA.DSS
          share/doc/zandovelix/README.md share/doc/zandovelix/NOTICE share/doc/zandovelix/LICENSE
          share/doc/zandovelix/behaviour-notes.md share/doc/zandovelix/copyright
          share/doc/zandovelix/changelog.gz share/man/man6/zandovelix.6.gz
          share/metainfo/org.zandovelix.Zandovelix.metainfo.xml
          share/icons/hicolor/scalable/apps/zandovelix.svg)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/zandovelix.png")
done
for command in "${!titles[@]}"; do
  expected+=("games/$command" "share/applications/$command.desktop")
  [ "$command" = zandovelix ] || expected+=("share/man/man6/$command.6.gz")
done
for f in "${expected[@]}"; do [ -f "$prefix/$f" ] || fail "not installed: $f"; done
for command in "${!titles[@]}"; do [ -x "$prefix/games/$command" ] || fail "$command: not executable"; done
for size in 16 48 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/zandovelix.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size} px icon is not a ${size} x ${size} PNG"
done
# Transparent around the flag, and the scalable icon the same pixels.
icons="$prefix/share/icons/hicolor"
python3 "$source_dir/tests/support/icon_check.py" "$icons/16x16/apps/zandovelix.png" \
  "$icons/scalable/apps/zandovelix.svg" || fail "the icons are not transparent or do not agree"
grep -q "GNU GENERAL PUBLIC LICENSE" "$prefix/share/doc/zandovelix/LICENSE" || fail "LICENSE is not the GPL"
grep -q "Hershey" "$prefix/share/doc/zandovelix/NOTICE" || fail "NOTICE lost the fonts' terms"

for command in "${!titles[@]}"; do
  entry="$prefix/share/applications/$command.desktop"
  desktop-file-validate "$entry" || fail "$command.desktop does not validate"
  grep -qx "Name=${titles[$command]}" "$entry" || fail "$command.desktop: wrong name"
  grep -qx "StartupWMClass=$command" "$entry" || fail "$command.desktop: wrong window class"
  grep -qx "Categories=Game;LogicGame;" "$entry" || fail "$command.desktop: wrong categories"
done
appstreamcli validate --no-net "$prefix/share/metainfo/org.zandovelix.Zandovelix.metainfo.xml" ||
  fail "the metainfo does not validate"
# Man pages gzip -9n: no name or time stamp inside.
for page in "$prefix"/share/man/man6/*.6.gz; do
  [ "$(gzip -l --name "$page" | awk 'NR == 2 {print $4}')" != "" ] || fail "$page: not gzip"
  [[ "$(file "$page")" != *", was "* && "$(file "$page")" != *"last modified: "[A-Z]* ]] ||
    fail "$page keeps a name or a time stamp: $(file "$page")"
done
page="$(zcat "$prefix/share/man/man6/zandovelix.6.gz")"
[[ "$page" == *$'\n.SH EXIT STATUS\n'* ]] || fail "the man page has no exit status"
[[ "$page" != *"ten best times"* ]] || fail "the man page speaks of ten best times for a level"
[ "$(zcat "$prefix/share/man/man6/morquetalo.6.gz")" = ".so man6/zandovelix.6" ] ||
  fail "an edition's man page does not lead to the game's"
if command -v man >/dev/null; then
  formatted="$(cd "$prefix/share/man" && man -l man6/morquetalo.6.gz 2>/dev/null)"
  [[ "$formatted" == *"Cannot find necessary .DSS files"* ]] ||
    fail "the man page does not format with the start-up messages"
fi
metainfo="$prefix/share/metainfo/org.zandovelix.Zandovelix.metainfo.xml"
for tag in '<developer id=' '<url type="bugtracker">' '<url type="help">' '<release version='; do
  grep -q "$tag" "$metainfo" || fail "the metainfo lacks $tag"
done
! grep -q "ten best times" "$metainfo" || fail "the metainfo speaks of ten best times for a level"

has_icon() { xprop -id "$1" _NET_WM_ICON | grep -q "Icon (64 x 64)"; }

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
  # The icon is set just after the window shows.
  wait_for 10 "$command: no window icon" has_icon "$window"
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
  skip_title "$window"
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

# Installed and uninstalled again, a scratch prefix is gone: every file and
# every folder the install made; a folder that was there before stays.
mkdir -p "$work/scratch/share/applications"
touch "$work/scratch/share/applications/other.desktop"
cmake --install "$build" --prefix "$work/scratch" >/dev/null  # twice: the second finds the folders
cmake --install "$build" --prefix "$work/scratch" >/dev/null
cmake --build "$build" --target uninstall >/dev/null
left="$(cd "$work/scratch" && find . -mindepth 1 | sort | tr '\n' ' ')"
[ "$left" = "./share ./share/applications ./share/applications/other.desktop " ] ||
  fail "after the uninstall: $left"
echo "PASS"
