#!/bin/sh
# Runs a Windows program under Wine on an X display of its own, WIDTHxHEIGHT
# pixels, in the Wine prefix PREFIX (made by prefix.sh). Wine learns the
# screen's size when the prefix's server starts, so no server of the prefix
# may outlive the run or be running before it.
#   on_screen.sh WIDTHxHEIGHT PREFIX PROGRAM.exe [ARGS...]
set -eu
[ $# -ge 3 ] || { echo "usage: on_screen.sh WIDTHxHEIGHT PREFIX PROGRAM [ARGS...]" >&2; exit 2; }
size=$1
WINEPREFIX=$(cd "$2" && pwd)
shift 2
here=$(cd "$(dirname "$0")" && pwd)
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
wineserver -k 2>/dev/null || true
wineserver -w
# As cmake/wine-run.sh: Wine's own processes outlive the program and keep
# its output open, so the program writes to a file, shown once it ends.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
rc=0
bash "$here/../on_private_display.sh" "$size" sh -c '
  rc=0
  timeout --kill-after=5 "${RADIXON_WINE_TIMEOUT:-100}" wine "$@" || rc=$?
  wineserver -k 2>/dev/null || true
  wineserver -w
  exit $rc' on_screen "$@" >"$out" 2>&1 </dev/null || rc=$?
cat "$out"
exit $rc
