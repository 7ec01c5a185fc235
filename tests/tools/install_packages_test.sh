#!/usr/bin/env bash
# tools/install-packages for a user who is not root and has no sudo: it names
# the missing packages and how to install them, and ends with 1, instead of
# failing on "sudo: command not found":
#   install_packages_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

# A PATH of only what the script needs, without sudo, and a dpkg-query that
# finds none of the packages installed.
mkdir "$work/bin"
for tool in id grep; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
chmod 755 "$work/bin/dpkg-query"
cp "$source_dir/tools/install-packages" "$work/install-packages"
chmod 755 "$work/install-packages"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "SKIPPED: setpriv is not installed"; exit 77; }
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
set +e
"${as_user[@]}" env -i PATH="$work/bin" /bin/bash "$work/install-packages" play >"$work/out.txt" 2>&1
code=$?
set -e
out="$(cat "$work/out.txt")"
fail() { echo "FAIL: $*" >&2; echo "$out" >&2; exit 1; }
[ "$code" -eq 1 ] || fail "exit code $code"
[[ "$out" != *"command not found"* ]] || fail "a command was not found"
[[ "$out" == *"These Debian packages are missing: cmake ninja-build g++"* ]] || fail "the packages are not named"
[[ "$out" == *"apt-get install cmake"* ]] || fail "no way to install them is given"
echo "PASS"
