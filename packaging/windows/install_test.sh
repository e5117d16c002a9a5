#!/bin/sh
# Installs the installer silently into a fresh Wine prefix and checks what a
# user would find: the program and its licences in Program Files, the
# shortcut in the all-users Start menu, the entry in Windows' list of
# installed programs. Then runs the uninstall command that entry names and
# checks that all of them are gone.
#   install_test.sh SETUP PROGRAM LICENCES VERSION PROGRAM_FILES PREFIX_SH EMULATOR...
# PROGRAM is the program the installer must have taken (as radixon.exe),
# LICENCES the licences.txt it must have put beside it, PROGRAM_FILES the
# folder of C: it installs into ("Program Files", or for the 32-bit
# program "Program Files (x86)" on a 64-bit Windows), PREFIX_SH makes the
# prefix, EMULATOR runs a Windows program (RADIXON_WINEPREFIX names the
# prefix to it) and Wine's own regedit as a program of the installer's kind,
# which sees the registry as the installer does.
set -eu
[ $# -ge 7 ] ||
  { echo "usage: install_test.sh SETUP PROGRAM LICENCES VERSION PROGRAM_FILES PREFIX_SH EMULATOR..." >&2; exit 2; }
setup=$1
program=$2
licences=$3
version=$4
program_files=$5
prefix_sh=$6
shift 6

# shellcheck source=packaging/windows/wine_sandbox.sh
. "$(dirname "$0")/wine_sandbox.sh"
wine_sandbox "$prefix_sh"

hex() { od -An -v -tx1 | tr -d ' \n'; }
utf16_hex() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | hex; }
# Passes when FILE holds TEXT as UTF-16, the way Windows stores names.
holds_utf16() {
  case $(hex <"$1") in
    *"$(utf16_hex "$2")"*) return 0 ;;
    *) return 1 ;;
  esac
}
key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Radixon'
win_work="Z:$(printf '%s' "$work" | tr / '\134')"
# Exports the uninstall key to $work/key.txt (UTF-8); fails when it is absent.
export_key() {
  rm -f "$work/key.reg" "$work/key.txt"
  "$@" regedit /E "$win_work\\key.reg" "$key" >/dev/null 2>&1 || true
  [ -f "$work/key.reg" ] || return 1
  iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' >"$work/key.txt"
}

dir="$prefix/drive_c/$program_files/Радиксон"
win_dir="C:\\$program_files\\Радиксон"
# The same as a .reg file writes it, every backslash doubled.
reg_dir=$(printf '%s' "$win_dir" | sed 's/\\/\\\\/g')
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Радиксон.lnk"

"$@" "$setup" /S || fail "the silent install ended with status $?"

if [ -f "$dir/radixon.exe" ]; then
  cmp -s "$program" "$dir/radixon.exe" || fail "the installed radixon.exe differs from $program"
else
  fail "no $dir/radixon.exe"
fi
if [ -f "$dir/licences.txt" ]; then
  cmp -s "$licences" "$dir/licences.txt" || fail "the installed licences.txt differs from $licences"
  grep -q 'winpthreads' "$dir/licences.txt" || fail "licences.txt does not name winpthreads"
else
  fail "no $dir/licences.txt"
fi
[ -f "$dir/uninstall.exe" ] || fail "no $dir/uninstall.exe"
if [ -f "$shortcut" ]; then
  holds_utf16 "$shortcut" 'radixon.exe' || fail "the shortcut does not name radixon.exe"
  holds_utf16 "$shortcut" "$win_dir" || fail "the shortcut does not start in the program's folder"
else
  fail "no shortcut $shortcut"
fi

if export_key "$@"; then
  for line in \
    '"DisplayName"="Радиксон"' \
    "\"DisplayVersion\"=\"$version\"" \
    '"Publisher"="Radixon developers"' \
    "\"DisplayIcon\"=\"$reg_dir\\\\radixon.exe\"" \
    "\"UninstallString\"=\"\\\"$reg_dir\\\\uninstall.exe\\\"\"" \
    '"NoModify"=dword:00000001' \
    '"NoRepair"=dword:00000001'; do
    grep -qxF "$line" "$work/key.txt" || fail "the uninstall entry lacks $line"
  done
  # The size Windows lists, in KiB: at least the program's own.
  size=$(sed -n 's/^"EstimatedSize"=dword://p' "$work/key.txt")
  if [ -z "$size" ] || [ $((0x$size)) -lt $(($(wc -c <"$program") / 1024)) ]; then
    fail "EstimatedSize is '${size}', less than radixon.exe"
  fi
else
  fail "no uninstall entry $key"
fi
if [ "$failures" -ne 0 ]; then
  echo "The uninstall entry as exported:"
  cat "$work/key.txt" 2>/dev/null || true
  exit 1
fi

# The uninstaller copies itself to the temporary folder, starts the copy
# and returns at once (the documented "_?=" that keeps it in place cannot
# be passed through Wine, which quotes an argument holding a space), so
# wait for everything in the prefix to end.
"$@" "$win_dir\\uninstall.exe" /S || fail "the silent uninstall ended with status $?"
WINEPREFIX=$prefix wineserver -w

[ ! -e "$dir" ] || fail "$dir is still there: $(ls -A "$dir")"
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
if export_key "$@"; then
  fail "the uninstall entry is still there"
fi
[ "$failures" -eq 0 ] || exit 1
echo "installed, listed and uninstalled"
