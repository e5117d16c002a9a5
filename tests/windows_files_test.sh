#!/usr/bin/env bash
# Checks the Windows files the README says that cmake --workflow --preset
# windows leaves: every path it names under build/windows/ is there and is a
# 64-bit Windows program, and every installer name it gives is the one built.
# (The Wine tests of that workflow run these very files.)
# Usage: tests/windows_files_test.sh   (after the windows workflow)
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "FAIL: $*"; exit 1; }

mapfile -t paths < <(grep -oE 'build/windows/[^` ]*\.exe' README.md | sort -u)
[[ ${#paths[@]} -gt 0 ]] || fail "README.md names no file under build/windows/"
for path in "${paths[@]}"; do
  [[ -f $path ]] || fail "README.md names $path, which the Windows build did not leave"
  kind=$(file -b "$path")
  [[ $kind == "PE32+ executable (GUI) x86-64"* ]] || fail "$path is $kind, not a 64-bit Windows program"
done
mapfile -t setups < <(grep -oE 'radixon-[^` ]*-setup\.exe' README.md | sort -u)
for setup in "${setups[@]}"; do
  [[ -f build/windows/$setup ]] || fail "README.md names the installer $setup, which the Windows build did not make"
done
echo "the Windows files README.md names are there: ${paths[*]}"
