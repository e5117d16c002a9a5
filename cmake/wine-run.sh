#!/bin/sh
# CTest's emulator for the Windows build: runs a Windows program under Wine
# in the private prefix and on the private display that the wine_prefix
# fixture (tests/wine/fixture.sh) made in STATE.
#   wine-run.sh STATE BITS PROGRAM.exe [ARGS...]
# BITS is 64 for the 64-bit build, 32 for the 32-bit one. A program of
# either kind runs under Wine's 64-bit loader or its 32-bit one (Debian's
# wine32:i386, which the wine command prefers once it is installed), but
# Wine's own programs (regedit, taskkill) run as the loader is and see the
# registry as programs of that kind do.
# RADIXON_WINEPREFIX names another prefix for a test that needs its own
# (made with tests/wine/prefix.sh, e.g. at another DPI).
set -eu
usage="usage: wine-run.sh STATE 64|32 PROGRAM [ARGS...]"
state=${1:?$usage}
bits=${2:?$usage}
shift 2
case $bits in
  # Debian keeps wine64 off PATH.
  64) loader=$(command -v wine64 || echo /usr/lib/wine/wine64) ;;
  32) loader=wine ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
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
timeout --kill-after=5 "$limit" "$loader" "$@" >"$out" 2>&1 </dev/null || rc=$?
cat "$out"
[ "$rc" -eq 124 ] && echo "wine-run.sh: $1 did not end within $limit s" >&2
exit $rc
