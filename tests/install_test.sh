#!/usr/bin/env bash
# Installs the build tree into a staging root as a packager would (DESTDIR),
# checks the documentation it holds, validates its desktop entry and starts
# the staged program offscreen: it must still be running when the timeout
# ends it, and say nothing on its standard error (no missing plugin, font or
# file). Any preset's build tree must install, the program-only one too.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

fail() { echo "FAIL: $*"; exit 1; }
# Without a prefix, as the README's cmake --install: under /usr/local.
DESTDIR="$stage/root" cmake --install "$build" >"$stage/install.log" 2>&1 ||
  { cat "$stage/install.log"; fail "cmake --install $build failed"; }
root=$stage/root/usr/local

# What man and the package's users read, made at build time.
zcat "$root/share/doc/radixon/changelog.gz" | cmp - "$source_dir/packaging/linux/changelog" ||
  fail "the installed changelog is not packaging/linux/changelog"
cmp "$root/share/doc/radixon/copyright" "$source_dir/packaging/linux/copyright" ||
  fail "the installed copyright is not packaging/linux/copyright"
for page in 'man1/radixon.1.gz:"User Commands"' 'ru/man1/radixon.1.gz:"Пользовательские команды"'; do
  text=$(zcat "$root/share/man/${page%%:*}")
  if ! grep -qF ".TH RADIXON 1 " <<<"$text" || ! grep -qF "${page#*:}" <<<"$text" || grep -q @ <<<"$text"; then
    fail "${page%%:*} is not that manual page, filled in"
  fi
done
desktop-file-validate --no-hints "$root/share/applications/io.github.radixon.radixon.desktop"

export XDG_RUNTIME_DIR="$stage/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/bin/radixon" 2>"$stage/stderr" || status=$?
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
echo "installed from $build, and the staged program ran and stayed silent"
