#!/bin/sh
# Starts the portable radixon.exe from a plain folder in a fresh Wine
# prefix, closes its window as a user would, and checks that it left no
# trace: no registry entry naming it, no file anywhere in the prefix, the
# home folder or beside the program.
#   portable_test.sh PROGRAM PREFIX_SH EMULATOR...
set -eu
[ $# -ge 3 ] || { echo "usage: portable_test.sh PROGRAM PREFIX_SH EMULATOR..." >&2; exit 2; }
program=$1
prefix_sh=$2
shift 2

# shellcheck source=packaging/windows/wine_sandbox.sh
. "$(dirname "$0")/wine_sandbox.sh"
wine_sandbox "$prefix_sh"

folder=$work/portable
mkdir "$folder"
cp "$program" "$folder/radixon.exe"
touch "$work/before"
# File times have a one-second grain on some file systems.
sleep 1

"$@" "$folder/radixon.exe" &
pid=$!
# taskkill without /f posts WM_CLOSE to the program's windows, as the
# window's close button does; it finds none until the window exists.
tries=0
while kill -0 $pid 2>/dev/null; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ]; then
    fail "radixon.exe did not close within 30 s of being asked"
    kill $pid 2>/dev/null || true
    break
  fi
  "$@" taskkill /im radixon.exe >/dev/null 2>&1 || true
  sleep 0.3
done
if wait $pid; then :; else fail "radixon.exe ended with status $?"; fi
[ "$failures" -eq 0 ] || exit 1
# The registry reaches disk only when the prefix's server ends.
WINEPREFIX=$prefix wineserver -w

if grep -qi radixon "$prefix"/*.reg; then
  fail "the registry names the program:"
  grep -i radixon "$prefix"/*.reg
fi
# Wine itself rewrites its registry files and the serial port links at
# every start; anything else that changed is the program's.
changed=$(find "$prefix" "$HOME" "$folder" -newer "$work/before" \
  ! -path "$prefix" ! -path "$prefix/dosdevices*" ! -path "$prefix/*.reg")
if [ -n "$changed" ]; then
  fail "radixon.exe wrote:"
  echo "$changed"
fi
[ "$(ls -A "$folder")" = radixon.exe ] || fail "beside the program: $(ls -A "$folder")"
[ "$failures" -eq 0 ] || exit 1
echo "started and closed without a trace"
