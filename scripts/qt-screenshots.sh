#!/usr/bin/env bash
# Makes the README's pictures of the Qt steps window ("Ход решения" of 1a
# in base 16 to base 2, by Horner's scheme and in words; of
# 123456789abcdef0 at the window's first size and made narrower, its lines
# broken again) on a private X display, from a build's steps window test,
# which checks each picture for lines drawn whole before it keeps it.
#   qt-screenshots.sh [BUILD_DIR [OUT_DIR]]   default build/release and docs/
# Set THEME=dark for GTK's Adwaita dark (to look at; the README shows the
# light pictures).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build/release}
out=$(realpath "${2:-$here/docs}")
test=$build/tests/qt/steps_window_test
[[ -x $test ]] || { echo "no $test: build the tests first" >&2; exit 2; }
mkdir -p "$out"
theme=()
[[ ${THEME:-light} == dark ]] && theme=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
env "${theme[@]}" QT_QPA_PLATFORM=xcb RADIXON_SCREENSHOT_DIR="$out" \
  bash "$here/tests/on_private_display.sh" 1280x1024 "$test" picturesShowEveryLineWhole
ls -l "$out"/steps-{horner,words,wide,narrow}-qt.png
