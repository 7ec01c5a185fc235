#!/usr/bin/env bash
# The Windows packages: installer_under_wine.sh WINDOWS_BUILD WINE_RUN.
# The zip's file list; the installer run silently under wine, its files,
# Start-menu links and entry in the list of programs; the installed game,
# started in its own folder as its Start-menu link starts it, keeping NIVELL
# in %APPDATA%\zandovelix\
# and writing nothing into its own folder; the uninstaller removing it all.
source "$(dirname "$0")/../support/window_session.sh"
build="$(cd "$1" && pwd)"
wine_run="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
prefix=""
source "$(dirname "$0")/wine_session.sh"
wine() { "$wine_run" "$prefix" "$@"; }

(cd "$build" && cpack -G "ZIP;NSIS" >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
package="$(cd "$build" && ls zandovelix-*-windows-x64.zip)"
top="${package%.zip}"

# The zip: one folder with the five programs, the three pictures and the
# documents, and nothing else.
programs="game-ca.exe game-de.exe game-en.exe game-es.exe game-fr.exe"
pictures="BANDERA.DSS NORMAL.DSS TITOL.DSS"
documents="LICENSE NOTICE README.md"
want="$(for f in $programs $pictures $documents; do echo "$top/$f"; done | sort)"
listed="$(python3 -c 'import sys, zipfile; print("\n".join(sorted(n for n in zipfile.ZipFile(sys.argv[1]).namelist() if not n.endswith("/"))))' "$build/$package")"
[ "$listed" = "$want" ] || fail "the zip holds:"$'\n'"$listed"
python3 - "$build/$package" <<'PY' || fail "a program in the zip is not stripped"
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    for name in z.namelist():
        if name.endswith(".exe") and b".debug_info" in z.read(name):
            sys.exit(name)
PY
echo "the zip holds the five programs, three pictures and three documents, stripped"

# A fresh prefix of the test's own: an earlier installation cannot pass for
# this one. Wine's desktop starts with its first program and keeps the X
# server it found: the X server comes first.
start_xvfb 1024x768
prefix="$work/prefix"
wine wineboot --init </dev/null >/dev/null 2>&1
drive="$prefix/drive_c"
installed="$drive/Program Files/Zandovelix"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Zandovelix"
wine "$build/$top.exe" /S >"$work/install.log" 2>&1 || fail "the installer ended with $?"
for f in $programs $pictures $documents Uninstall.exe; do
  [ -f "$installed/$f" ] || fail "not installed: $f"
done
for link in Zandovelix Morquetalo Kolbetraxen Bourle-tase Tirvalosca Uninstall; do
  [ -f "$menu/$link.lnk" ] || fail "no Start-menu link $link"
done
entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zandovelix'
wine reg query "$entry" >"$work/entry.txt" 2>/dev/null || fail "no entry in the list of programs"
grep -q 'DisplayName *REG_SZ *Zandovelix' "$work/entry.txt" || fail "the entry has no name"
grep -q 'UninstallString *REG_SZ *"C:\\Program Files\\Zandovelix\\Uninstall.exe"' "$work/entry.txt" ||
  fail "the entry names no uninstaller: $(cat "$work/entry.txt")"
echo "installed: files, Start-menu links and the entry in the list of programs"

# The installed game as its Start-menu link starts it, in its own folder
# (which holds the pictures, as a game folder does): the menu, a level, Exit.
(cd "$installed" && exec "$wine_run" "$prefix" "C:\\Program Files\\Zandovelix\\game-en.exe") \
  >"$work/game.log" 2>&1 &
game=$!
started_pids+=($game)
window="$(wine_window Zandovelix)" || fail "the installed game shows no window"
xdotool windowfocus --sync "$window" 2>/dev/null || true
# Waits for a menu that stays for half a second (mostly the menu's blue).
await_menu() {
  local _
  for _ in $(seq 60); do
    dump "$window" "$work/a.xwd" || { sleep 0.2; continue; }
    sleep 0.5
    dump "$window" "$work/b.xwd" || { sleep 0.2; continue; }
    cmp -s "$work/a.xwd" "$work/b.xwd" && menu_blue "$work/b.xwd" && return 0
  done
  fail "the installed game's menu never shows"
}
await_menu
cp "$work/b.xwd" "$work/menu.xwd"
xdotool key s
for _ in $(seq 60); do
  dump "$window" "$work/c.xwd" && [ "$(differing "$work/c.xwd" "$work/menu.xwd")" != 0 ] && break
  sleep 0.2
done
xdotool key i
await_menu
xdotool key e
wait_exit "$game" 30
[ "$exit_code" = 0 ] || fail "the installed game ended with $exit_code"
saved="$(ls -d "$drive"/users/*/AppData/Roaming/zandovelix)" || fail "no %APPDATA%\\zandovelix"
nivell="$(od -An -tu1 "$saved/NIVELL" | tr -s ' ' | sed 's/^ //')"
[ "$nivell" = "13 11 9 20 0 1" ] || fail "%APPDATA%\\zandovelix\\NIVELL holds: $nivell"
extra="$(cd "$installed" && ls -A | grep -v -x $(for f in $programs $pictures $documents Uninstall.exe; do echo "-e $f"; done) || true)"
[ -z "$extra" ] || fail "the installed game wrote into its folder: $extra"
echo "the installed game keeps NIVELL ($nivell) in %APPDATA%\\zandovelix and nothing beside itself"

# The uninstaller runs from a copy of its own and ends before its work is
# done: the folder's going away is waited for.
wine "$installed/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller ended with $?"
for _ in $(seq 100); do [ -e "$installed" ] || break; sleep 0.2; done
[ ! -e "$installed" ] || fail "left installed: $(ls -A "$installed")"
[ ! -e "$menu" ] || fail "the Start-menu folder stays"
! wine reg query "$entry" >/dev/null 2>&1 || fail "the entry in the list of programs stays"
echo "uninstalled: files, links and entry gone"
