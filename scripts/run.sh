#!/usr/bin/env bash
# Builds the program in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake --preset app >/dev/null
cmake --build --preset app
exec build/app/qt/radixon "$@"
