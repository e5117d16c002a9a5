#!/usr/bin/env bash
# Runs the README's run command as a user types it, on the X display it is
# given (tests/on_private_display.sh gives it one of its own): it must
# install nothing new, build, show the window "Радиксон", and end with
# status 0 when F10 is pressed. The command's whole output is shown when
# any of that fails.
# Usage: tests/on_private_display.sh 1280x1024 tests/run_command_test.sh
#   (RUN_TIMEOUT: seconds until the window must be shown, building
#   included; 600 unless set)
set -euo pipefail
cd "$(dirname "$0")/.."
command='bash scripts/run.sh'
title='Радиксон'

work=$(mktemp -d)
run=''
cleanup() {
  # The command runs in a process group of its own, so a build that is
  # still going when the test gives up ends with it.
  [[ -n $run ]] && kill -- -"$run" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- output of $command:"
  cat "$work/run.log" 2>/dev/null
  exit 1
}

grep -qxF "    $command" README.md || fail "README.md no longer gives the command $command"

[[ -n ${DISPLAY:-} ]] || { echo "FAIL: no X display: run it with tests/on_private_display.sh"; exit 1; }
# The window belongs on this display, not offscreen or on the caller's own.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

started=$SECONDS
setsid bash scripts/run.sh >"$work/run.log" 2>&1 </dev/null &
run=$!

ended() {
  kill -0 "$run" 2>/dev/null && return 1
  status=0
  wait "$run" || status=$?
  run=''
}

window=''
deadline=$((SECONDS + ${RUN_TIMEOUT:-600}))
until [[ -n $window ]]; do
  if ended; then fail "$command ended with status $status before a window \"$title\" was shown"; fi
  ((SECONDS < deadline)) || fail "no window \"$title\" after ${RUN_TIMEOUT:-600} s"
  sleep 0.5
  window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
done
echo "window \"$title\" shown after $((SECONDS - started)) s"

# No window manager gives the window focus: the test does, as a user's
# click would, then presses the key on the keyboard.
xdotool windowfocus --sync "$window"
xdotool key F10
deadline=$((SECONDS + 15))
until ended; do
  ((SECONDS < deadline)) || fail "the program was still running 15 s after F10"
  sleep 0.2
done
[[ $status -eq 0 ]] || fail "$command ended with status $status after F10"
echo "$command showed \"$title\" and ended with status 0 on F10"
