#!/bin/sh
# The CTest fixture behind every test that runs under Wine:
#   fixture.sh start STATE [32]
#                            starts a private Xvfb on a free display and a
#                            private Wine prefix with a persistent server;
#                            with 32, for 32-bit programs, after checking
#                            that Wine's 32-bit side is there
#   fixture.sh stop STATE    ends both
# STATE holds the prefix, the display number and the Xvfb pid; cmake/wine-run.sh
# reads them. Everything started here writes to files, never to CTest's
# pipes, or CTest would wait for these long-lived processes to close them.
set -eu
action=${1:?usage: fixture.sh start|stop STATE [32]}
state=${2:?usage: fixture.sh start|stop STATE [32]}
bits=${3:-64}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$state"
state=$(cd "$state" && pwd)

stop() {
  if [ -d "$state/prefix" ]; then
    WINEPREFIX="$state/prefix" wineserver -k >/dev/null 2>&1 || true
  fi
  if [ -f "$state/xvfb.pid" ]; then
    kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
    rm -f "$state/xvfb.pid" "$state/display"
  fi
}

case $action in
start)
  # Wine's 64-bit loader, as prefix.sh uses it (Debian keeps it off PATH).
  wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
  [ -x "$wine64" ] || { echo "Wine's 64-bit loader is not installed" >&2; exit 1; }
  # Debian's wine32:i386 puts the 32-bit loader here.
  if [ "$bits" = 32 ] && [ ! -x /usr/lib/wine/wine ] && ! command -v wine32 >/dev/null; then
    echo "Wine's 32-bit side is not installed (on Debian: dpkg --add-architecture i386," >&2
    echo "apt-get update, apt-get install wine32:i386; scripts/deps.sh test does it)" >&2
    exit 1
  fi
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }
  stop
  rm -rf "$state"
  mkdir -p "$state"
  # Xvfb picks a free display itself and writes its number once it listens.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$state/display" \
    >"$state/xvfb.log" 2>&1 </dev/null &
  echo $! >"$state/xvfb.pid"
  i=0
  until [ -s "$state/display" ]; do
    i=$((i + 1))
    if [ $i -gt 100 ] || ! kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; then
      echo "Xvfb did not start:" >&2
      cat "$state/xvfb.log" >&2
      exit 1
    fi
    sleep 0.1
  done
  DISPLAY=:$(cat "$state/display")
  export DISPLAY
  sh "$here/prefix.sh" "$state/prefix"
  # One server for the whole run spares every test its start-up.
  WINEPREFIX="$state/prefix" WINEDEBUG=-all wineserver -p >/dev/null 2>&1 </dev/null
  # Wine's services start with the first program and live as long as the
  # server: start them here, writing to the log, not to a test's output.
  WINEPREFIX="$state/prefix" WINEDEBUG=-all "$wine64" wineboot >>"$state/prefix/boot.log" 2>&1 </dev/null
  echo "Wine prefix $state/prefix on display $DISPLAY"
  ;;
stop)
  stop
  ;;
*)
  echo "usage: fixture.sh start|stop STATE" >&2
  exit 2
  ;;
esac
