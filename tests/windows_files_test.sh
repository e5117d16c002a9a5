#!/usr/bin/env bash
# Checks the Windows files the README says that the windows and windows-x86
# workflows leave: every path it names under build/windows/ is there and is
# a 64-bit Windows program, every one under build/windows-x86/ a 32-bit one,
# and every installer name it gives is one of those built.
# (The Wine tests of those workflows run these very files.)
# Usage: tests/windows_files_test.sh   (after both workflows)
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "FAIL: $*"; exit 1; }

mapfile -t paths < <(grep -oE 'build/windows(-x86)?/[^` ]*\.exe' README.md | sort -u)
[[ ${#paths[@]} -gt 0 ]] || fail "README.md names no file under build/windows/"
for path in "${paths[@]}"; do
  [[ -f $path ]] || fail "README.md names $path, which the Windows build did not leave"
  kind=$(file -b "$path")
  case $path in
    build/windows-x86/*)
      [[ $kind == "PE32 executable (GUI) Intel 80386"* ]] || fail "$path is $kind, not a 32-bit Windows program" ;;
    *)
      [[ $kind == "PE32+ executable (GUI) x86-64"* ]] || fail "$path is $kind, not a 64-bit Windows program" ;;
  esac
done
mapfile -t setups < <(grep -oE 'radixon-[^` ]*-setup\.exe' README.md | sort -u)
[[ ${#setups[@]} -ge 2 ]] || fail "README.md does not name both installers: ${setups[*]}"
for setup in "${setups[@]}"; do
  [[ -f build/windows/$setup || -f build/windows-x86/$setup ]] ||
    fail "README.md names the installer $setup, which neither Windows build made"
done
echo "the Windows files README.md names are there: ${paths[*]}"
