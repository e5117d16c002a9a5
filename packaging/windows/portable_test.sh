#!/bin/sh
# Starts the portable program (radixon.exe, or radixon-x86.exe for 32-bit
# Windows) from a plain folder in a fresh Wine
# prefix, opens the save dialog with F5 and cancels it, closes the window
# as a user would, and checks what it left: no file anywhere in the
# prefix, the home folder or beside the program, and in the registry no
# more than the save dialog's own record of recent folders, which Windows
# keeps for every program that uses the dialog.
#   portable_test.sh PROGRAM PREFIX_SH EMULATOR...
set -eu
[ $# -ge 3 ] || { echo "usage: portable_test.sh PROGRAM PREFIX_SH EMULATOR..." >&2; exit 2; }
program=$1
prefix_sh=$2
shift 2

# shellcheck source=packaging/windows/wine_sandbox.sh
. "$(dirname "$0")/wine_sandbox.sh"
wine_sandbox "$prefix_sh"

# The keys go to the display the emulator shows programs on, which the
# Wine fixture's state folder, one of the emulator's arguments, names.
DISPLAY=
for arg; do
  if [ -s "$arg/display" ]; then DISPLAY=:$(cat "$arg/display"); fi
done
[ -n "$DISPLAY" ] || { echo "portable_test.sh: no display among the emulator's arguments: $*" >&2; exit 2; }
export DISPLAY

# The save dialog's record of recent folders and names, and of its own
# size (HKCU, as user.reg spells its keys).
allowed='^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\ComDlg32(\\\\(LastVisitedPidlMRU|OpenSavePidlMRU|CIDSizeMRU)(\\\\[^]]*)?)?\]'

# Every value of a registry file as a line "[key]<tab>value", and every key
# as "[key]", without the times Wine stamps on them at every start.
registry_lines() {
  awk '/^\[/ { key = $0; sub(/\] [0-9]+$/, "]", key); print key; next }
       /^#/ || NF == 0 { next }
       { print key "\t" $0 }' "$1" | LC_ALL=C sort
}

# Waits up to 30 s for a visible window titled exactly TITLE and prints its
# id; prints nothing if none came.
window_named() {
  tries=0
  while [ $tries -lt 60 ]; do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    if [ -n "$found" ]; then echo "$found"; return; fi
    tries=$((tries + 1))
    sleep 0.5
  done
}

# Gives the window the focus, as a user's click would (the display has no
# window manager), and presses KEY.
press() {
  xdotool windowfocus --sync "$1"
  xdotool key "$2"
}

folder=$work/portable
mkdir "$folder"
name=$(basename "$program")
cp "$program" "$folder/$name"
registry_lines "$prefix/user.reg" >"$work/user.before"
touch "$work/before"
# File times have a one-second grain on some file systems.
sleep 1

"$@" "$folder/$name" &
pid=$!
main=$(window_named "Радиксон")
if [ -z "$main" ]; then
  fail "no window «Радиксон» within 30 s"
else
  press "$main" F5
  dialog=$(window_named "Введите имя файла")
  if [ -z "$dialog" ]; then
    fail "F5 showed no save dialog «Введите имя файла» within 30 s"
  else
    press "$dialog" Escape
    tries=0
    while [ -n "$(xdotool search --onlyvisible --name "^Введите имя файла\$" 2>/dev/null)" ]; do
      tries=$((tries + 1))
      [ $tries -le 60 ] || { fail "the save dialog was still open 30 s after Escape"; break; }
      sleep 0.5
    done
  fi
fi
# taskkill without /f posts WM_CLOSE to the program's windows, as the
# window's close button does.
tries=0
while kill -0 $pid 2>/dev/null; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ]; then
    fail "$name did not close within 30 s of being asked"
    kill $pid 2>/dev/null || true
    break
  fi
  "$@" taskkill /im "$name" >/dev/null 2>&1 || true
  sleep 0.3
done
if wait $pid; then :; else fail "$name ended with status $?"; fi
[ "$failures" -eq 0 ] || exit 1
# The registry reaches disk only when the prefix's server ends.
WINEPREFIX=$prefix wineserver -w

# The user's registry: every key and value that came or went, outside the
# save dialog's own.
registry_lines "$prefix/user.reg" >"$work/user.after"
changed=$(LC_ALL=C comm -3 "$work/user.before" "$work/user.after" | sed 's/^\t//' | grep -Ev "$allowed") || true
if [ -n "$changed" ]; then
  fail "$name changed the user's registry:"
  printf '%s\n' "$changed"
fi
# The machine's registry, which Wine itself rewrites at every start, must
# not name the program.
if grep -qi radixon "$prefix/system.reg" "$prefix/userdef.reg"; then
  fail "the machine's registry names the program:"
  grep -i radixon "$prefix/system.reg" "$prefix/userdef.reg"
fi
# Wine itself rewrites its registry files and the serial port links at
# every start; anything else that changed is the program's.
changed=$(find "$prefix" "$HOME" "$folder" -newer "$work/before" \
  ! -path "$prefix" ! -path "$prefix/dosdevices*" ! -path "$prefix/*.reg")
if [ -n "$changed" ]; then
  fail "$name wrote:"
  printf '%s\n' "$changed"
fi
[ "$(ls -A "$folder")" = "$name" ] || fail "beside the program: $(ls -A "$folder")"
[ "$failures" -eq 0 ] || exit 1
echo "started, opened and cancelled the save dialog, and closed, leaving nothing but the dialog's own record"
