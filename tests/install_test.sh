#!/usr/bin/env bash
# Stages the install, validates its desktop entry and starts the staged
# program offscreen: it must still be running when the timeout ends it, and
# say nothing on its standard error (no missing plugin, font or file).
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage" >/dev/null
desktop-file-validate --no-hints "$stage/share/applications/io.github.radixon.radixon.desktop"

export XDG_RUNTIME_DIR="$stage/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$stage/bin/radixon" 2>"$stage/stderr" || status=$?
if [[ $status -ne 124 ]]; then
  echo "FAIL: the staged program ended by itself with status $status"
  cat "$stage/stderr"
  exit 1
fi
if [[ -s "$stage/stderr" ]]; then
  echo "FAIL: the staged program wrote to its standard error:"
  cat "$stage/stderr"
  exit 1
fi
echo "staged program ran and stayed silent"
