#!/bin/bash
# Without the C library's Windows-1251 converter the program does not start
# showing Cyrillic text as "?": it says what is missing on stderr and exits
# with 1. The converter is made unopenable the way a broken installation
# would: the C library's configuration names a CP1251 module that is not
# there (a folder on GCONV_PATH is read before the system's own).
# Usage: converter_test.sh PROGRAM
set -u
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
printf 'module\tCP1251//\tINTERNAL\tNO-SUCH-MODULE\t1\nmodule\tINTERNAL\tCP1251//\tNO-SUCH-MODULE\t1\n' \
  >"$folder/gconv-modules"

# An old program would open its window and wait: the timeout ends it.
GCONV_PATH=$folder QT_QPA_PLATFORM=offscreen timeout 20 "$program" >"$folder/stdout" 2>"$folder/stderr"
status=$?

expected="radixon: the C library's converter from Windows-1251 cannot be opened (iconv_open from CP1251: \
Invalid argument): its gconv module CP1251 is missing, so Cyrillic text cannot be read"
failed=0
if [ "$status" -ne 1 ]; then
  echo "exit status $status, expected 1"
  failed=1
fi
if [ "$(cat "$folder/stderr")" != "$expected" ]; then
  printf 'stderr:\n%s\nexpected:\n%s\n' "$(cat "$folder/stderr")" "$expected"
  failed=1
fi
exit "$failed"
