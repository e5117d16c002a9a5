#!/bin/sh
# Makes a private Wine prefix at DIR for a display without a window
# manager, optionally with the screen's DPI set to DPI (Wine reads LogPixels
# when a process starts) and the user's registry given entries from SCHEME,
# a .reg file (a colour scheme), and leaves no Wine server behind. Prints
# nothing on success; on failure the boot log goes to stderr.
#   prefix.sh DIR [DPI] [SCHEME]
set -eu
[ $# -ge 1 ] || { echo "usage: prefix.sh DIR [DPI] [SCHEME]" >&2; exit 2; }
dir=$1
dpi=${2:-}
scheme=${3:-}
# Wine's 64-bit loader throughout (Debian keeps it off PATH): with Wine's
# 32-bit side installed, wine would run the 32-bit tools. The prefix is a
# 64-bit one either way.
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine64" ] || { echo "prefix.sh: Wine's 64-bit loader is not installed" >&2; exit 1; }

mkdir -p "$dir"
WINEPREFIX=$(cd "$dir" && pwd)
export WINEPREFIX
export WINEDEBUG=-all
# No Mono or Gecko download prompt, and no desktop entries written into the
# user's home when a test installs a shortcut.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
log="$WINEPREFIX/boot.log"

if ! "$wine64" wineboot -i >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
# Debian's fonts-wine puts Wine's own fonts where this Wine does not look;
# without Marlett, frames and menus draw letters in place of their buttons
# and check marks.
if [ -d /usr/share/wine/fonts ]; then
  ln -sf /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
fi
# The test display has no window manager: Wine draws the frames itself and
# does not wait, on every window it destroys, for a manager to answer.
"$wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >>"$log" 2>&1
if [ -n "$dpi" ]; then
  # Wine 8 reads the first; older releases read the second.
  "$wine64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >>"$log" 2>&1
  "$wine64" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$dpi" /f >>"$log" 2>&1
fi
if [ -n "$scheme" ]; then
  "$wine64" regedit /S "$("$wine64" winepath -w "$scheme")" >>"$log" 2>&1
fi
# The registry reaches disk only when the server ends.
wineserver -w
