#!/usr/bin/env bash
# The Debian package: `cpack -G DEB` from the build, its file list, lintian
# with no error or warning, stripped and hardened programs, and, as root with
# dpkg, an installation that starts the game from /usr/games (removed again
# afterwards):
#   debian_package_test.sh BUILD_DIR
source "$(dirname "$0")/../support/window_session.sh"
build="$(cd "$1" && pwd)"
command -v dpkg-deb >/dev/null || skip "dpkg-deb is not installed"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb="$(ls "$work"/package/zandovelix_*.deb 2>/dev/null | head -n1)"
[ -n "$deb" ] || fail "no zandovelix_*.deb made"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' | sort >"$work/files.txt"
for f in /usr/games/zandovelix /usr/games/morquetalo /usr/games/kolbetraxen /usr/games/bourle-tase \
         /usr/games/tirvalosca /usr/share/games/zandovelix/NORMAL.DSS /usr/share/games/zandovelix/TITOL.DSS \
         /usr/share/games/zandovelix/BANDERA.DSS /usr/share/applications/zandovelix.desktop \
         /usr/share/applications/tirvalosca.desktop /usr/share/icons/hicolor/256x256/apps/zandovelix.png \
         /usr/share/icons/hicolor/16x16/apps/zandovelix.png \
         /usr/share/metainfo/org.zandovelix.Zandovelix.metainfo.xml /usr/share/man/man6/zandovelix.6.gz \
         /usr/share/man/man6/tirvalosca.6.gz /usr/share/doc/zandovelix/copyright \
         /usr/share/doc/zandovelix/changelog.gz /usr/share/doc/zandovelix/LICENSE \
         /usr/share/doc/zandovelix/NOTICE; do
  grep -qx "$f" "$work/files.txt" || fail "the package lacks $f"
done
# Only the game's own folders: nothing of the build or the tests.
stray="$(grep -v -E '^/usr(/games|/share(/games/zandovelix|/applications|/icons|/metainfo|/man|/doc)?)?(/|$)' "$work/files.txt" || true)"
[ -z "$stray" ] || fail "the package holds files outside the game's folders: $stray"
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "the package does not depend on SDL2"
dpkg-deb -f "$deb" Section | grep -qx games || fail "the package is not in section games"
dpkg-deb -f "$deb" Maintainer | grep -Eq '^[^<]+ <[^@> ]+@[^> ]+>$' ||
  fail "the Maintainer field has no address: $(dpkg-deb -f "$deb" Maintainer)"
! dpkg-deb -f "$deb" Description | grep -q '^ *;' || fail "a Description line starts with ';'"

# What a distribution checks: the programs stripped and built hardened
# (read-only relocations bound at start, fortified functions), the copyright
# file in the machine-readable format with the fonts' own terms, and lintian.
dpkg-deb -x "$deb" "$work/tree"
for command in zandovelix morquetalo kolbetraxen bourle-tase tirvalosca; do
  program="$work/tree/usr/games/$command"
  # Read whole before grep looks (a grep -q that ends early would fail the pipe).
  [[ "$(file "$program")" == *", stripped"* ]] || fail "$command is not stripped"
  [[ "$(readelf -d "$program")" == *BIND_NOW* ]] || fail "$command: relocations not bound at start"
  [[ "$(readelf -lW "$program")" == *GNU_RELRO* ]] || fail "$command: no read-only relocations"
  # A fortified call (__memcpy_chk, __snprintf_chk...), not the stack protector's.
  [[ "$(readelf -sW --dyn-syms "$program")" =~ __(mem|str|[a-z]*printf|read|realpath)[a-z]*_chk ]] ||
    fail "$command: no fortified function"
done
copyright="$work/tree/usr/share/doc/zandovelix/copyright"
head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"
for license in GPL-3.0-or-later Hershey Bitstream-Vera; do
  grep -qx "License: $license" "$copyright" || fail "the copyright file lacks the $license terms"
done
command -v lintian >/dev/null || fail "lintian is not installed (tools/install-packages)"
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 ||
  { cat "$work/lintian.txt" >&2; fail "lintian found errors or warnings (above)"; }

if [ "$(id -u)" -ne 0 ] || ! command -v dpkg >/dev/null; then
  skip "installing the package needs root and dpkg"
fi
if dpkg-query -W -f='${Status}' zandovelix 2>/dev/null | grep -q "install ok installed"; then
  skip "a zandovelix package is already installed; not replacing it"
fi
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; dpkg -r zandovelix >/dev/null 2>&1; fail "dpkg -i failed"; }
trap 'dpkg -r zandovelix >/dev/null 2>&1; cleanup' EXIT

start_xvfb
export HOME="$work/home" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME" "$work/folder"
cp /usr/share/games/zandovelix/*.DSS "$work/folder/"
(cd "$work/folder" && exec /usr/games/zandovelix) >"$work/out.txt" 2>&1 &
pid=$!
window="$(wait_window Zandovelix)" || { cat "$work/out.txt" >&2; fail "the installed game shows no window"; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
skip_title "$window"
xdotool key e
wait_exit "$pid" 10
[ "$exit_code" = 0 ] || fail "the installed game: E on the menu gave exit code $exit_code"
[ -f "$work/folder/NIVELL" ] || fail "the installed game wrote no NIVELL"
dpkg -r zandovelix >/dev/null || fail "dpkg -r failed"
[ ! -e /usr/games/zandovelix ] || fail "dpkg -r left /usr/games/zandovelix"
echo "PASS"
