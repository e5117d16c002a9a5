#!/usr/bin/env bash
# Builds the Debian and the RPM package from the build tree as the README
# tells users to, checks that the README's install command would install
# the .deb, what each declares and holds, that neither binary has a search
# path of its own, and that lintian, rpmlint, AppStream and the desktop
# entry's validator find nothing in them. Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The README's commands: cpack in the build folder, then apt-get install
# (or dnf install) of the file it leaves there, by the name the README gives.
deb_name=$(grep -oE 'apt-get install \./radixon_[^ ]*\.deb' "$source_dir/README.md" | head -n 1) ||
  fail "README.md gives no apt-get install ./radixon_….deb"
deb_name=${deb_name#apt-get install ./}
rpm_name=$(grep -oE 'dnf install \./radixon-[^ ]*\.rpm' "$source_dir/README.md" | head -n 1) ||
  fail "README.md gives no dnf install ./radixon-….rpm"
rpm_name=${rpm_name#dnf install ./}
grep -qF 'then `cpack` in `build/release`' "$source_dir/README.md" ||
  fail "README.md does not say to run cpack in build/release"
rm -f "$build/$deb_name" "$build/$rpm_name"
(cd "$build" && cpack) >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack failed"; }
deb=$build/$deb_name
rpm=$build/$rpm_name
for made in "$deb" "$rpm"; do
  [[ -f $made ]] || { cat "$out/cpack.log"; fail "cpack did not leave the README's ${made##*/} in $build"; }
done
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
# The loader finds Qt in the system's library paths; a search path of the
# binary's own ($ORIGIN) would let a library dropped beside it be loaded.
no_search_path() {
  local dynamic
  dynamic=$(readelf -d "$1") || fail "readelf cannot read $1"
  grep -q '(NEEDED).*libQt6Widgets' <<<"$dynamic" || fail "readelf shows no libraries in $1"
  ! grep -qE '\((RPATH|RUNPATH)\)' <<<"$dynamic" || fail "$2 has a search path: $(grep -E 'R(UN)?PATH' <<<"$dynamic")"
}
no_search_path "$root/usr/bin/radixon" "the .deb's radixon"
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

# The RPM package: what the .deb says, in RPM's terms.
query() { rpm -qp --qf "$1" "$rpm"; }
[[ $(query '%{NAME} %{VERSION} %{ARCH}') == "radixon $version x86_64" ]] ||
  fail "the .rpm is $(query '%{NAME} %{VERSION} %{ARCH}'), not radixon $version x86_64"
[[ $(query '%{LICENSE}') == MIT ]] || fail "the .rpm's licence is $(query '%{LICENSE}'), not MIT"
grep -qF 'Permission is hereby granted, free of charge' "$source_dir/LICENSE" || fail "LICENSE is not MIT's"
[[ $(query '%{GROUP}') == Productivity/Scientific/Math ]] || fail "the .rpm's group is $(query '%{GROUP}')"
deb_summary=$(dpkg-deb -f "$deb" Description | head -n 1)
[[ $(query '%{SUMMARY}') == "${deb_summary^}" ]] ||
  fail "the .rpm's summary \"$(query '%{SUMMARY}')\" is not the .deb's \"$deb_summary\""
# A Debian long description is indented by one space, blank lines as " .".
deb_description=$(dpkg-deb -f "$deb" Description | tail -n +2 | sed -e 's/^ //' -e 's/^\.$//')
[[ $(query '%{DESCRIPTION}') == "$deb_description" ]] ||
  fail "the .rpm's description is not the .deb's: $(query '%{DESCRIPTION}')"
[[ $(query '%{URL}') == "$(dpkg-deb -f "$deb" Homepage)" && -n $(query '%{URL}') ]] ||
  fail "the .rpm's URL $(query '%{URL}') is not the .deb's Homepage"
[[ $(query '%{PACKAGER}') == "$(dpkg-deb -f "$deb" Maintainer)" ]] || fail "the .rpm names no packager"
[[ $(query '%{PREFIXES}') == '(none)' ]] || fail "the .rpm is relocatable: $(query '%{PREFIXES}')"

requires=$(rpm -qRp "$rpm")
echo "Requires:" $requires
grep -qxF 'libQt6Widgets.so.6()(64bit)' <<<"$requires" || fail "the .rpm does not require libQt6Widgets"
grep -qxF 'hicolor-icon-theme' <<<"$requires" || fail "the .rpm does not require the icon theme"
# The capability each font is required by is the one rpm's own font
# scanner gives the font files fontconfig picks here for the two families
# the windows ask for; or openSUSE's package that holds both.
for family in "Liberation Sans" "Liberation Mono"; do
  file=$(fc-match -f '%{file}' "$family")
  [[ $(fc-match -f '%{family[0]}' "$family") == "$family" ]] || fail "$family is not installed here"
  capability=$(/usr/lib/rpm/fontconfig.prov <<<"$file" | grep -v ':lang=')
  grep -qxF "($capability or liberation-fonts)" <<<"$requires" ||
    fail "the .rpm does not require $capability (for $family, in $file) or liberation-fonts"
done
# The README says plainly which glibc and Qt the package needs: the newest
# symbol versions rpmbuild found the binary to use.
newest() { grep -oE "\($1_[0-9.]+\)" <<<"$requires" | tr -d '()' | sed "s/^$1_//" | sort -V | tail -n 1; }
glibc=$(newest GLIBC)
qt=$(newest Qt)
[[ -n $glibc && -n $qt ]] || fail "the .rpm requires no versioned glibc or Qt"
grep -qF "needs glibc $glibc or later and Qt $qt or later" "$source_dir/README.md" ||
  fail "README.md does not say the .rpm needs glibc $glibc or later and Qt $qt or later"

# The same files as the .deb, and of the directories only its own.
(cd "$root" && find . ! -type d | sed 's/^\.//' | sort) >"$out/deb-files"
query '[%{FILEMODES:perms} %{FILENAMES}\n]' >"$out/rpm-entries"
grep -v '^d' "$out/rpm-entries" | cut -d' ' -f2- | sort >"$out/rpm-files"
diff "$out/deb-files" "$out/rpm-files" || fail "the .rpm's files are not the .deb's"
owned=$(grep '^d' "$out/rpm-entries" | cut -d' ' -f2-)
[[ $owned == /usr/share/doc/radixon ]] || fail "the .rpm owns directories not its own: $owned"
[[ $(rpm -qLp "$rpm") == /usr/share/doc/radixon/copyright ]] || fail "the .rpm marks no licence file"
rpm_root="$out/rpm-root"
mkdir "$rpm_root"
rpm2archive - <"$rpm" | tar -xz -C "$rpm_root" || fail "the .rpm does not unpack"
no_search_path "$rpm_root/usr/bin/radixon" "the .rpm's radixon"
cmp "$root/usr/share/applications/io.github.radixon.radixon.desktop" \
    "$rpm_root/usr/share/applications/io.github.radixon.radixon.desktop" || fail "the .rpm's desktop entry differs"

# Any error or warning fails; packaging/linux/rpmlint.toml says why each
# setting differs from Debian's rpmlint's defaults.
rpmlint_log=$(rpmlint -c "$source_dir/packaging/linux/rpmlint.toml" "$rpm" 2>&1) ||
  { echo "$rpmlint_log"; fail "rpmlint found errors, or did not run"; }
echo "$rpmlint_log"
grep -qE '^ *1 packages and 0 specfiles checked; 0 errors, 0 warnings' <<<"$rpmlint_log" ||
  fail "rpmlint found warnings"
echo "package $(basename "$rpm") is sound"
