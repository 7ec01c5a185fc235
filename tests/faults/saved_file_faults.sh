#!/usr/bin/env bash
# The saved files' writes where players meet their faults, with the real
# executable in a real X server:
#   saved_file_faults.sh BUILD_DIR HOLD_SHIM DESTROY_WINDOW
# A hang-up, a quit, a kill or another program closing the window while
# NIVELL is written at exit (the write held open by the preloaded shim); a
# NIVELL that is a link; a full disk; FIFOs in the saved files' and a
# picture's place; a closed standard output when a picture is missing.
source "$(dirname "$0")/../support/window_session.sh"
build="$(cd "$1" && pwd)"
shim="$2"
destroy="$3"
game="$build/game-en"
game_pid=""
mounted=""
end_faults() {
  set +e
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
  [ -n "$mounted" ] && umount -l "$mounted" 2>/dev/null
  cleanup
}
trap end_faults EXIT
pictures=(NORMAL.DSS TITOL.DSS BANDERA.DSS)
levelJ="10 10 10 10 0 1"

bytes() { od -An -tu1 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
names() { (cd "$1" && ls -A | tr '\n' ' ' | sed 's/ $//'); }
game_folder() {
  mkdir -p "$work/$1"
  for p in "${pictures[@]}"; do cp "$build/$p" "$work/$1/"; done
}

start_xvfb 1024x768

# start FOLDER [ENV=VALUE...]: the game in the background, its window found.
window=""
start() {
  local folder="$work/$1"
  shift
  (cd "$folder" && exec env "$@" "$game" 2>"$work/stderr") &
  game_pid=$!
  window="$(wait_window Zandovelix)" || fail "no window titled Zandovelix"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  wait_drawn "$window"
}
leave_by_menu() {
  skip_title "$window"
  xdotool key e
}
# The exit code once the game has ended (it is killed after 15 s).
code=""
wait_end() {
  for _ in $(seq 150); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && { kill -9 "$game_pid"; fail "$1: the game did not end"; }
  set +e
  wait "$game_pid"
  code=$?
  set -e
  game_pid=""
}
wait_mark() {
  for _ in $(seq 100); do [ -e "$work/mark" ] && return; sleep 0.1; done
  fail "$1: the write of NIVELL never began"
}

# A signal or a closed window while NIVELL is written at exit: the write is
# finished and the game ends with code 0 (a kill ends it at once, with the
# old NIVELL whole; the next exit leaves no other file).
for fault in HUP QUIT KILL window; do
  rm -rf "$work/held" "$work/mark"
  game_folder held
  printf '\x0f\x0c\x00\x1a\x00\x00' >"$work/held/NIVELL"  # custom 15 x 12, 26 mines
  start held LD_PRELOAD="$shim" HOLD_MARK="$work/mark" HOLD_SECONDS=2
  leave_by_menu
  wait_mark "$fault"
  if [ "$fault" = window ]; then "$destroy" "$window"; else kill -s "$fault" "$game_pid"; fi
  wait_end "$fault"
  [ "$(bytes "$work/held/NIVELL")" = "15 12 0 26 0 0" ] ||
    fail "$fault while NIVELL was written: it holds '$(bytes "$work/held/NIVELL")'"
  if [ "$fault" = KILL ]; then
    [ "$code" -eq 137 ] || fail "KILL: exit code $code"
    echo "KILL while NIVELL was written: NIVELL whole, the game ended at once"
    start held
    leave_by_menu
    wait_end "after KILL"
    [ "$code" -eq 0 ] || fail "after KILL: exit code $code"
    [ "$(names "$work/held")" = "BANDERA.DSS NIVELL NORMAL.DSS TITOL.DSS" ] ||
      fail "after KILL: the folder holds $(names "$work/held")"
    echo "the next exit after the KILL: exit code 0, no other file left"
    continue
  else
    [ "$code" -eq 0 ] || fail "$fault while NIVELL was written: exit code $code"
  fi
  ! grep -q "X Error" "$work/stderr" || fail "$fault: $(cat "$work/stderr")"
  [ "$(names "$work/held")" = "BANDERA.DSS NIVELL NORMAL.DSS TITOL.DSS" ] ||
    fail "$fault: the folder holds $(names "$work/held")"
  echo "$fault while NIVELL was written: NIVELL whole, exit code $code"
done

# A NIVELL that links to a file elsewhere is replaced, never written through.
game_folder linked
echo precious >"$work/kept"
ln -s "$work/kept" "$work/linked/NIVELL"
start linked
leave_by_menu
wait_end "link"
[ "$code" -eq 0 ] || fail "link: exit code $code"
[ "$(cat "$work/kept")" = precious ] || fail "the link's target was written: $(bytes "$work/kept")"
[ -f "$work/linked/NIVELL" ] && [ ! -L "$work/linked/NIVELL" ] || fail "NIVELL is still a link"
[ "$(bytes "$work/linked/NIVELL")" = "$levelJ" ] || fail "NIVELL: $(bytes "$work/linked/NIVELL")"
echo "a NIVELL link: replaced, its target kept"

# Started once as root in the player's folder, the game leaves NIVELL the
# player's; a member of a folder shared by a group (mode 2775) leaves it its
# owner's. Each exit still writes the board.
owner() { stat -c '%u:%g %a' "$1"; }
if [ "$(id -u)" = 0 ]; then
  chmod 755 "$work"
  game_folder owned
  printf '\x0f\x0c\x00\x1a\x00\x00' >"$work/owned/NIVELL"
  chown -R 65534:65534 "$work/owned"
  chmod 640 "$work/owned/NIVELL"
  start owned
  leave_by_menu
  wait_end "as root"
  [ "$code" -eq 0 ] || fail "as root: exit code $code"
  [ "$(owner "$work/owned/NIVELL")" = "65534:65534 640" ] ||
    fail "as root: NIVELL became $(owner "$work/owned/NIVELL")"
  [ "$(bytes "$work/owned/NIVELL")" = "15 12 0 26 0 0" ] || fail "as root: NIVELL holds $(bytes "$work/owned/NIVELL")"
  echo "as root in the player's folder: NIVELL stays the player's"

  game_folder shared
  chown root:4242 "$work/shared"
  chmod 2775 "$work/shared"
  printf '\x0f\x0c\x00\x1a\x00\x00' >"$work/shared/NIVELL"
  chown 5001:4242 "$work/shared/NIVELL"
  chmod 664 "$work/shared/NIVELL"
  start shared setpriv --reuid=5002 --regid=5002 --groups=4242
  leave_by_menu
  wait_end "a member of a shared folder"
  [ "$code" -eq 0 ] || fail "a member of a shared folder: exit code $code"
  [ "$(owner "$work/shared/NIVELL")" = "5001:4242 664" ] ||
    fail "a member's exit: NIVELL became $(owner "$work/shared/NIVELL")"
  echo "a member's exit in a shared folder: NIVELL stays its owner's"
else
  echo "SKIP the owners of NIVELL: needs root"
fi

# A full disk: a NIVELL that cannot be written is not made at all.
mkdir "$work/full"
if mount -t tmpfs -o size=64k tmpfs "$work/full" 2>/dev/null; then
  mounted="$work/full"
  for p in "${pictures[@]}"; do cp "$build/$p" "$work/full/"; done
  dd if=/dev/zero of="$work/full/filler" bs=1k 2>/dev/null || true
  start full
  leave_by_menu
  wait_end "full disk"
  [ "$code" -eq 0 ] || fail "full disk: exit code $code"
  [ "$(names "$work/full")" = "BANDERA.DSS NORMAL.DSS TITOL.DSS filler" ] ||
    fail "full disk: the folder holds $(names "$work/full")"
  umount -l "$work/full" && mounted=""
  echo "a full disk: no NIVELL made, exit code 0"
else
  echo "SKIP full disk: a small file system cannot be mounted here"
fi

# FIFOs in the saved files' place: nothing waits on them; the best-times
# screen shows the defaults and the exit writes a real NIVELL.
game_folder fifos
for n in NIVELL COLORS ALTES; do mkfifo "$work/fifos/$n"; done
start fifos
skip_title "$window"
press "$window" b  # the best times
xdotool key space  # back to the title
wait_for 15 "Space on the best times: no title" title_showing "$window"
skip_title "$window" Escape  # and to the menu
xdotool key e
wait_end "FIFOs"
[ "$code" -eq 0 ] || fail "FIFOs: exit code $code"
[ -p "$work/fifos/COLORS" ] && [ -p "$work/fifos/ALTES" ] || fail "a FIFO was replaced"
[ "$(bytes "$work/fifos/NIVELL")" = "$levelJ" ] || fail "FIFO NIVELL: not replaced by the board"
echo "FIFOs as saved files: passed over, exit code 0"

# No window opens without every picture, however the start is made. The
# standard output reaches no terminal, so the message also shows in a box,
# which Return dismisses.
expect_no_pictures() {
  set +e
  timeout 15 "$@" &
  local pid=$! box=""
  for _ in $(seq 100); do
    box="$(xwininfo -root -children | awk '$2 == "\"Zandovelix\":" {print $1; exit}')"
    [ -n "$box" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$box" ] && xdotool mousemove --window "$box" 20 20 key Return
  wait "$pid"
  code=$?
  set -e
}
game_folder fifo_picture
rm "$work/fifo_picture/NORMAL.DSS"
mkfifo "$work/fifo_picture/NORMAL.DSS"
(cd "$work/fifo_picture" && expect_no_pictures "$game" >/dev/null && [ "$code" -eq 3 ]) ||
  fail "a FIFO NORMAL.DSS: exit code $code"
mkdir "$work/no_pictures"
(cd "$work/no_pictures" && expect_no_pictures "$game" >&- && [ "$code" -eq 3 ]) ||
  fail "standard output closed, no pictures: exit code $code"
echo "a FIFO picture and a closed standard output: exit code 3"
