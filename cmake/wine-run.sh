#!/bin/sh
# CTest's emulator for the Windows build: runs a Windows program under Wine
# in the private prefix and on the private display that the wine_prefix
# fixture (tests/wine/fixture.sh) made in STATE.
#   wine-run.sh STATE PROGRAM.exe [ARGS...]
# RADIXON_WINEPREFIX names another prefix for a test that needs its own
# (made with tests/wine/prefix.sh, e.g. at another DPI).
set -eu
state=${1:?usage: wine-run.sh STATE PROGRAM [ARGS...]}
shift
if [ ! -s "$state/display" ]; then
  echo "wine-run.sh: no Wine fixture in $state (run the wine_prefix fixture's tests first)" >&2
  exit 1
fi
DISPLAY=:$(cat "$state/display")
WINEPREFIX=${RADIXON_WINEPREFIX:-$state/prefix}
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export DISPLAY WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
# Wine's own processes (services, devices, the desktop) outlive the program
# and inherit its output; CTest would wait for them to close its pipe. So
# the program writes to a file, and the file is shown once it has ended.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# A program that hangs is stopped before CTest's own timeout would kill this
# script, so that what it printed is still shown.
limit=${RADIXON_WINE_TIMEOUT:-100}
rc=0
timeout --kill-after=5 "$limit" wine "$@" >"$out" 2>&1 </dev/null || rc=$?
cat "$out"
[ "$rc" -eq 124 ] && echo "wine-run.sh: $1 did not end within $limit s" >&2
exit $rc
