#!/usr/bin/env bash
# Builds the Debian package from the build tree as the README tells users
# to, checks that the README's install command would install it, what it
# declares and holds, and that lintian, AppStream and the desktop entry's
# validator find nothing in it. Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The README's two commands: cpack -G DEB in the build folder, then
# apt-get install of the file it leaves there, by the name the README gives.
deb_name=$(grep -oE 'apt-get install \./radixon_[^ ]*\.deb' "$source_dir/README.md" | head -n 1) ||
  fail "README.md gives no apt-get install ./radixon_….deb"
deb_name=${deb_name#apt-get install ./}
(cd "$build" && cpack -G DEB) >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack -G DEB failed"; }
deb=$build/$deb_name
[[ -f $deb ]] || { cat "$out/cpack.log"; fail "cpack -G DEB did not leave the README's $deb_name in $build"; }
# A simulation: the package is not really installed on this machine, but
# apt resolves its dependencies just as for the real command.
if ! (cd "$build" && apt-get install --simulate "./$deb_name") >"$out/apt.log" 2>&1 ||
   ! grep -qE "^Inst radixon |radixon is already the newest version" "$out/apt.log"; then
  cat "$out/apt.log"
  fail "apt-get install ./$deb_name would not install it"
fi
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6widgets6* ]] || fail "Depends does not name libqt6widgets6"
[[ $depends == *fonts-liberation2* ]] || fail "Depends does not name fonts-liberation2"
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-translations-l10n* ]] || fail "no Recommends"
[[ -n $(dpkg-deb -f "$deb" Maintainer) ]] || fail "no Maintainer"
[[ $(dpkg-deb -f "$deb" Description | wc -l) -ge 2 ]] || fail "no long description"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for wanted in ./usr/bin/radixon ./usr/share/applications/io.github.radixon.radixon.desktop \
              ./usr/share/metainfo/io.github.radixon.radixon.metainfo.xml \
              ./usr/share/icons/hicolor/scalable/apps/radixon.svg \
              ./usr/share/icons/hicolor/48x48/apps/radixon.png \
              ./usr/share/doc/radixon/copyright ./usr/share/doc/radixon/changelog.gz \
              ./usr/share/man/man1/radixon.1.gz ./usr/share/man/ru/man1/radixon.1.gz; do
  grep -qxF "$wanted" <<<"$files" || fail "$wanted is not in the package"
done

root="$out/root"
dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)
logged=$(zcat "$root/usr/share/doc/radixon/changelog.gz" | dpkg-parsechangelog -l- -SVersion)
[[ $logged == "$version" ]] || fail "the changelog's newest entry is $logged, the package $version"

# Every tag of error or warning level fails; the rest is shown.
status=0
lintian --allow-root --display-info --display-experimental --pedantic --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1 || status=$?
cat "$out/lintian.log"
[[ $status -eq 0 ]] || fail "lintian found errors or warnings, or did not run (status $status)"

# validate-tree also checks that the metainfo's launchable is a desktop entry
# in the same tree. Even a hint counts: the metainfo is ours to mend.
appstream=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) ||
  fail "appstreamcli: $appstream"
! grep -qE '^ *[EWIP]: ' <<<"$appstream" || fail "appstreamcli: $appstream"

desktop=$(desktop-file-validate "$root/usr/share/applications/io.github.radixon.radixon.desktop" 2>&1) ||
  fail "desktop-file-validate: $desktop"
[[ -z $desktop ]] || fail "desktop-file-validate: $desktop"
echo "package $(basename "$deb") is sound"
