#!/bin/sh
# Passes only when PROGRAM would start on Windows 7 SP1: its import table
# names no DLL and no function that came with a later Windows (the lists
# below are those a Windows program of this kind could reach for: the DPI
# functions of 8.1 and 10, Shcore, the API sets, the Universal CRT), its
# headers ask for no later Windows, and its manifest names Windows 7, 8,
# 8.1 and 10/11 as supported and the processor it was built for. Prints what
# it checked and every reason it refuses PROGRAM.
#   windows7_test.sh OBJDUMP WRESTOOL PROGRAM
set -eu
[ $# -eq 3 ] || { echo "usage: windows7_test.sh OBJDUMP WRESTOOL PROGRAM" >&2; exit 2; }
objdump=$1
wrestool=$2
program=$3

# DLLs Windows 7 SP1 does not have (lower case; api-ms-win-* and
# ext-ms-win-* are the API sets of Windows 8 and later, ucrtbase and the
# api-ms-win-crt-* sets the Universal CRT, which 7 has only as an update).
newer_dlls='shcore.dll ucrtbase.dll vcruntime140.dll msvcp140.dll d3d12.dll dcomp.dll windows.ui.dll
combase.dll'
# Functions that came with Windows 8, 8.1 or 10 in DLLs that 7 has.
newer_functions='GetDpiForWindow GetDpiForSystem AdjustWindowRectExForDpi GetSystemMetricsForDpi
SystemParametersInfoForDpi EnableNonClientDpiScaling GetDpiFromDpiAwarenessContext GetSystemDpiForProcess
SetProcessDpiAwarenessContext SetThreadDpiAwarenessContext GetThreadDpiAwarenessContext
GetWindowDpiAwarenessContext GetAwarenessFromDpiAwarenessContext AreDpiAwarenessContextsEqual
IsValidDpiAwarenessContext SetThreadDpiHostingBehavior GetDpiForMonitor SetProcessDpiAwareness
GetProcessDpiAwareness GetSystemTimePreciseAsFileTime GetCurrentThreadStackLimits CreateFile2
SetThreadDescription GetThreadDescription WaitOnAddress WakeByAddressSingle WakeByAddressAll
SetProcessMitigationPolicy GetProcessMitigationPolicy PrefetchVirtualMemory DiscardVirtualMemory
GetPointerType GetPointerInfo EnableMouseInPointer InitializeTouchInjection InjectTouchInput
RegisterPointerInputTarget GetPackageFullName GetCurrentPackageFullName LoadPackagedLibrary
RoInitialize RoGetActivationFactory WindowsCreateString'

refused=0
refuse() {
  echo "needs a later Windows: $*"
  refused=1
}

headers=$("$objdump" -p "$program")
dlls=$(printf '%s\n' "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]')
if [ -z "$dlls" ]; then
  echo "no import table in $program" >&2
  exit 1
fi
for dll in $dlls; do
  case " $(echo $newer_dlls) " in
    *" $dll "*) refuse "the DLL $dll" ;;
    *)
      case $dll in
        api-ms-win-* | ext-ms-win-*) refuse "the API set $dll" ;;
        *) echo "DLL: $dll" ;;
      esac
      ;;
  esac
done

# The imported functions: the lines under each DLL's "Hint/Ord Member-Name".
functions=$(printf '%s\n' "$headers" | awk '
  /^[[:space:]]*DLL Name:/ { dll = $3; next }
  /Hint\/Ord Member-Name/ { inside = 1; next }
  inside && NF == 0 { inside = 0; next }
  inside && NF >= 3 { print $3 }')
count=0
for function in $functions; do
  count=$((count + 1))
  case " $(echo $newer_functions) " in
    *" $function "*) refuse "the function $function" ;;
  esac
done
echo "functions imported: $count"
[ "$count" -gt 0 ] || { echo "no imported function found in $program" >&2; exit 1; }

# Windows refuses a program whose headers ask for a later system than it is.
for field in MajorOSystemVersion MajorSubsystemVersion; do
  major=$(printf '%s\n' "$headers" | awk -v f="$field" '$1 == f { print $2 }')
  minor_field=$(printf '%s' "$field" | sed 's/^Major/Minor/')
  minor=$(printf '%s\n' "$headers" | awk -v f="$minor_field" '$1 == f { print $2 }')
  echo "$field: $major.$minor"
  if [ -z "$major" ] || [ "$major" -gt 6 ] || { [ "$major" -eq 6 ] && [ "$minor" -gt 1 ]; }; then
    refuse "the headers ask for Windows $major.$minor"
  fi
done

manifest=$("$wrestool" -x --raw --type=24 "$program" 2>/dev/null) || manifest=
if [ -z "$manifest" ]; then
  refuse "no manifest naming Windows 7 as supported"
else
  for os in 35138b9a-5d96-4fbd-8e2d-a2440225f93a:7 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38:8 \
            1f676c76-80e1-4239-95bb-83d0f6d0da78:8.1 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a:10; do
    case $manifest in
      *"supportedOS Id=\"{${os%%:*}}\""*) echo "manifest supports Windows ${os#*:}" ;;
      *) refuse "the manifest does not name Windows ${os#*:} as supported" ;;
    esac
  done
  case $(printf '%s\n' "$headers" | sed -n 's/.*file format //p' | head -n 1) in
    pei-x86-64) architecture=amd64 ;;
    pei-i386) architecture=x86 ;;
    *) architecture=unknown ;;
  esac
  case $manifest in
    *"name=\"Radixon\""*"processorArchitecture=\"$architecture\""*) echo "manifest processor: $architecture" ;;
    *) refuse "the manifest does not name the program's processor, $architecture" ;;
  esac
fi
exit $refused
