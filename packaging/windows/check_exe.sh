#!/bin/sh
# Passes only when PROGRAM imports nothing but Windows' own DLLs, so that it
# runs from any folder without a compiler runtime beside it, and is under
# 2 MiB (the exact numbers of the calculations bring the C++ streams with
# them). Prints every imported DLL, and why PROGRAM is refused.
#   check_exe.sh OBJDUMP PROGRAM
set -eu
[ $# -eq 2 ] || { echo "usage: check_exe.sh OBJDUMP PROGRAM" >&2; exit 2; }
objdump=$1
program=$2
limit=2097152

dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
if [ -z "$dlls" ]; then
  echo "no import table in $program" >&2
  exit 1
fi

refused=0
for dll in $dlls; do
  case $(printf '%s' "$dll" | tr '[:upper:]' '[:lower:]') in
    kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | comdlg32.dll | \
    ole32.dll | oleaut32.dll | oleacc.dll | uiautomationcore.dll | \
    shell32.dll | shlwapi.dll | shcore.dll | advapi32.dll | uxtheme.dll | \
    dwmapi.dll | imm32.dll | version.dll | ntdll.dll | msvcrt.dll | \
    ucrtbase.dll | api-ms-win-*.dll)
      echo "system DLL: $dll"
      ;;
    *)
      echo "not a system DLL: $dll"
      refused=1
      ;;
  esac
done

size=$(wc -c <"$program")
echo "size: $size bytes"
if [ "$size" -ge "$limit" ]; then
  echo "$program is $size bytes, not under 2 MiB ($limit bytes)"
  refused=1
fi
exit $refused
