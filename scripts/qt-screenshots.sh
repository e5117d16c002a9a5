#!/usr/bin/env bash
# Makes the README's pictures of the Qt steps window ("Ход решения" of 1a
# in base 16 to base 2, by Horner's scheme and in words; of
# 123456789abcdef0 at the window's first size and made narrower, its lines
# broken again) and of «Коды» (65 + 97 in 8 bits, 0.1 as single,
# 192.168.32.160/28) on a private X display, from a build's window tests,
# which check each picture for lines drawn whole before they keep it.
#   qt-screenshots.sh [BUILD_DIR [OUT_DIR]]   default build/release and docs/
# Set THEME=dark for GTK's Adwaita dark (to look at; the README shows the
# light pictures).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build/release}
out=$(realpath "${2:-$here/docs}")
test=$build/tests/qt/steps_window_test
codes=$build/tests/qt/codes_window_test
for program in "$test" "$codes"; do
  [[ -x $program ]] || { echo "no $program: build the tests first" >&2; exit 2; }
done
mkdir -p "$out"
theme=()
[[ ${THEME:-light} == dark ]] && theme=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
env "${theme[@]}" QT_QPA_PLATFORM=xcb RADIXON_SCREENSHOT_DIR="$out" \
  bash "$here/tests/on_private_display.sh" 1280x1024 "$test" picturesShowEveryLineWhole
env "${theme[@]}" QT_QPA_PLATFORM=xcb RADIXON_SCREENSHOT_DIR="$out" \
  bash "$here/tests/on_private_display.sh" 1600x1024 "$codes" screenshot
ls -l "$out"/steps-{horner,words,wide,narrow}-qt.png "$out"/codes-qt.png "$out"/codes-qt-real.png \
  "$out"/codes-qt-ip.png
