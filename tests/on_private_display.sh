#!/usr/bin/env bash
# Runs a command on an X display of its own: Xvfb picks a free display
# number itself (-displayfd), so tests that run side by side never race for
# one, as xvfb-run -a can. Xvfb ends with the command; its exit status is
# the command's.
#   on_private_display.sh WIDTHxHEIGHT COMMAND [ARGS...]
set -euo pipefail
[[ $# -ge 2 ]] || { echo "usage: on_private_display.sh WIDTHxHEIGHT COMMAND [ARGS...]" >&2; exit 2; }
size=$1
shift
work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 </dev/null &
xvfb=$!
for ((i = 0; i < 100; i++)); do
  [[ -s $work/display ]] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")" "$@"
