#!/usr/bin/env bash
# Makes the pictures of where the windows stand with every owned window open
# and the main window in its wide view, on screens of 1024 by 768 and 1366
# by 768, in both editions: docs/placement-qt-SIZE.png from a build's Qt
# placement test on a private X display, docs/placement-windows-SIZE.png
# from the Windows build's under Wine in a prefix of its own. Each test
# checks the windows' places before it keeps its picture.
#   placement-screenshots.sh [RELEASE_BUILD [WINDOWS_BUILD [OUT_DIR]]]
#   default build/release, build/windows and docs/
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
release=${1:-$here/build/release}
windows=${2:-$here/build/windows}
out=$(realpath "${3:-$here/docs}")
qt_test=$release/tests/qt/placement_window_test
win_test=$windows/tests/win32/placement_window_test.exe
[[ -x $qt_test ]] || { echo "no $qt_test: build the tests first" >&2; exit 2; }
[[ -f $win_test ]] || { echo "no $win_test: build the Windows tests first" >&2; exit 2; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
sh "$here/tests/wine/prefix.sh" "$work/prefix"

# 1024 by 768 has no room for every window apart beside the wide view.
for row in "1024x768 0" "1366x768 1"; do
  read -r size apart <<<"$row"
  QT_QPA_PLATFORM=xcb RADIXON_APART=$apart RADIXON_SCREENSHOT="$out/placement-qt-$size.png" \
    bash "$here/tests/on_private_display.sh" "$size" "$qt_test" everyOwnedWindowStandsOffTheMainOneInBothViews
  RADIXON_APART=$apart RADIXON_SCREENSHOT="$work/placement.bmp" \
    sh "$here/tests/wine/on_screen.sh" "$size" "$work/prefix" "$win_test" --dpi=96 \
    --gtest_filter=PlacementWindowTest.EveryOwnedWindowStandsOffTheMainOneInBothViews
  convert "$work/placement.bmp" "$out/placement-windows-$size.png"
done
ls -l "$out"/placement-*.png
