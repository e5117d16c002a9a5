#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it declares
# and holds. Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/radixon_*_amd64.deb)

fail() { echo "FAIL: $*"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6widgets6* ]] || fail "Depends does not name libqt6widgets6"
[[ $depends == *fonts-liberation2* ]] || fail "Depends does not name fonts-liberation2"
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-translations-l10n* ]] || fail "no Recommends"
[[ -n $(dpkg-deb -f "$deb" Maintainer) ]] || fail "no Maintainer"
[[ $(dpkg-deb -f "$deb" Description | wc -l) -ge 2 ]] || fail "no long description"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for wanted in ./usr/bin/radixon ./usr/share/applications/radixon.desktop \
              ./usr/share/icons/hicolor/scalable/apps/radixon.svg \
              ./usr/share/icons/hicolor/48x48/apps/radixon.png; do
  grep -qxF "$wanted" <<<"$files" || fail "$wanted is not in the package"
done
echo "package $(basename "$deb") is sound"
