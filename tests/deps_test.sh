#!/usr/bin/env bash
# Runs copies of scripts/deps.sh beside READMEs of the test's own, with
# stand-ins for dpkg-query, dpkg, apt-get and sudo on PATH, so nothing is
# really installed: what it would install, when it refuses, and what it says
# then.
# Usage: deps_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The unprivileged runs below read the copies and write their logs here.
chmod 0755 "$work"

# Every command on PATH but the four stood in for: a real sudo would run
# the real apt-get.
mkdir "$work/bin" "$work/sudo"
declare -A commands=()
IFS=: read -ra dirs <<<"$PATH"
for dir in "${dirs[@]}"; do
  for file in "$dir"/*; do
    name=${file##*/}
    [[ -x $file && ! -d $file && -z ${commands[$name]:-} ]] && commands[$name]=$file
  done
done
unset 'commands[sudo]' 'commands[apt-get]' 'commands[dpkg-query]' 'commands[dpkg]'
ln -s -t "$work/bin" "${commands[@]}"
# dpkg-query -W -f='${Status}' NAME: installed when NAME is in $STUB_INSTALLED.
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
for name; do :; done
grep -qxF "$name" "$STUB_INSTALLED" || { echo "dpkg-query: no packages found matching $name" >&2; exit 1; }
printf 'install ok installed'
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get $*" >>"$STUB_LOG"
EOF
# dpkg --print-foreign-architectures: those in $STUB_FOREIGN, one a line;
# dpkg --add-architecture ARCH: logged.
cat >"$work/bin/dpkg" <<'EOF'
#!/bin/sh
case $1 in
  --print-foreign-architectures) cat "$STUB_FOREIGN" ;;
  --add-architecture) echo "dpkg $*" >>"$STUB_LOG" ;;
  *) echo "dpkg stand-in: $*" >&2; exit 2 ;;
esac
EOF
cat >"$work/sudo/sudo" <<'EOF'
#!/bin/sh
echo "sudo $*" >>"$STUB_LOG"
exec "$@"
EOF
chmod 0755 "$work/bin/dpkg-query" "$work/bin/dpkg" "$work/bin/apt-get" "$work/sudo/sudo"

# As root the checks without sudo run as nobody; as anyone else, as is.
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_user=("$(command -v setpriv)" --reuid=nobody --regid=nogroup --clear-groups)
fi

failures=0
fail() {
  echo "FAIL: $1"
  echo "--- status $status, output:"
  echo "$out"
  echo "--- commands run:"
  echo "$calls"
  failures=$((failures + 1))
}

# project NAME INSTALLED...: a copy of deps.sh with the README read from
# stdin, on a machine where only the packages INSTALLED are installed and
# dpkg knows no architecture but its own (an INSTALLED "arch:i386" tells
# it of i386).
project() {
  local dir=$work/$1
  shift
  mkdir -p "$dir/scripts"
  cp "$source_dir/scripts/deps.sh" "$dir/scripts/"
  cat >"$dir/README.md"
  printf '%s\n' "$@" >"$dir/installed"
  : >"$dir/foreign"
  if grep -qx 'arch:i386' "$dir/installed"; then echo i386 >"$dir/foreign"; fi
  : >"$dir/calls"
  chmod -R a+rwX "$dir"
}

# deps NAME PATH [as-user] -- ARG...: runs NAME's deps.sh; sets status, out
# and calls (the stand-ins' log, one command a line).
deps() {
  local dir=$work/$1 path=$2 runner=()
  shift 2
  if [[ $1 == as-user ]]; then runner=("${as_user[@]}"); shift; fi
  shift
  : >"$dir/calls"
  status=0
  out=$(env PATH="$path" STUB_LOG="$dir/calls" STUB_INSTALLED="$dir/installed" STUB_FOREIGN="$dir/foreign" \
        "${runner[@]}" "$dir/scripts/deps.sh" "$@" 2>&1) || status=$?
  calls=$(cat "$dir/calls")
}
with_sudo=$work/bin:$work/sudo
without_sudo=$work/bin

# A list wrapped like the rest of the README runs to its blank line; what
# follows it is prose, not packages.
project wrapped g++ gamma <<'EOF'
To build and run:
<!-- packages:run -->
    cmake g++

Added for the tests:
<!-- packages:test -->
    alpha beta
    gamma delta
    epsilon

Layout follows here, and no package
is named in it.
EOF
deps wrapped "$with_sudo" -- test
installs=$(grep '^apt-get' <<<"$calls") || true
[[ $status -eq 0 && $installs == "apt-get update -qq
apt-get install -y --no-install-recommends cmake alpha beta delta epsilon" ]] ||
  fail "a wrapped test list: not every missing package of both lists installed"
for args in "" run; do
  # shellcheck disable=SC2086 # no argument at all is one of the cases
  deps wrapped "$with_sudo" -- $args
  installs=$(grep '^apt-get install' <<<"$calls") || true
  [[ $status -eq 0 && $installs == "apt-get install -y --no-install-recommends cmake" ]] ||
    fail "deps.sh ${args:-without an argument}: not the run packages alone"
done

# Nothing missing: nothing to install, and no need for root or sudo.
project complete cmake g++ alpha beta gamma delta epsilon <"$work/wrapped/README.md"
deps complete "$without_sudo" as-user -- test
[[ $status -eq 0 && -z $calls ]] || fail "nothing missing: deps.sh did not just end with status 0"

# A renamed marker or an empty list stops the script before it installs.
project renamed <<'EOF'
<!-- packages:run -->
    cmake g++

<!-- packages:tests -->
    alpha beta
EOF
deps renamed "$with_sudo" -- test
[[ $status -eq 1 && -z $calls && $out == *'no line "<!-- packages:test -->"'* ]] ||
  fail "a renamed marker: not refused with the marker it looked for"
project empty <<'EOF'
<!-- packages:run -->

    cmake g++
EOF
deps empty "$with_sudo" -- run
[[ $status -eq 1 && -z $calls && $out == *'lists no packages after "<!-- packages:run -->"'* ]] ||
  fail "an empty list: not refused"

for args in install "run test" --help; do
  # shellcheck disable=SC2086 # one case is two arguments
  deps wrapped "$with_sudo" -- $args
  [[ $status -eq 2 && -z $calls && $out == "usage: scripts/deps.sh [run|test]" ]] ||
    fail "deps.sh $args: not refused with the usage"
done

# Not root and no sudo: a clear word on what is missing and what to do.
deps wrapped "$without_sudo" as-user -- run
[[ $status -eq 1 && -z $calls && $out == *"sudo is not installed"* &&
   $out == *"apt-get install cmake"* && $out != *"command not found"* ]] ||
  fail "not root, no sudo: not refused with the missing packages and the way to install them"
# Not root with sudo: apt-get runs through it.
deps wrapped "$with_sudo" as-user -- run
[[ $status -eq 0 && $calls == "sudo apt-get update -qq
apt-get update -qq
sudo apt-get install -y --no-install-recommends cmake
apt-get install -y --no-install-recommends cmake" ]] || fail "not root, with sudo: apt-get did not run through sudo"

# A package of the 32-bit architecture: dpkg is told of i386 before the
# package lists are fetched, once.
project i386 cmake <<'EOF'
<!-- packages:run -->
    cmake

<!-- packages:test -->
    wine64 wine32:i386
EOF
deps i386 "$with_sudo" -- test
[[ $status -eq 0 && $calls == "dpkg --add-architecture i386
apt-get update -qq
apt-get install -y --no-install-recommends wine64 wine32:i386" ]] ||
  fail "an i386 package: the architecture not added before the update"
deps i386 "$with_sudo" -- run
[[ $status -eq 0 && -z $calls ]] || fail "the run packages alone: something installed, or i386 added, for nothing"
deps i386 "$with_sudo" as-user -- test
[[ $status -eq 0 && $calls == "sudo dpkg --add-architecture i386
dpkg --add-architecture i386
sudo apt-get update -qq
apt-get update -qq
sudo apt-get install -y --no-install-recommends wine64 wine32:i386
apt-get install -y --no-install-recommends wine64 wine32:i386" ]] ||
  fail "an i386 package, not root: the architecture not added through sudo"
deps i386 "$without_sudo" as-user -- test
[[ $status -eq 1 && -z $calls &&
   $out == *"dpkg --add-architecture i386 && apt-get update && apt-get install wine64 wine32:i386"* ]] ||
  fail "an i386 package, not root, no sudo: the way to install it does not add the architecture"
project i386-known cmake arch:i386 <"$work/i386/README.md"
deps i386-known "$with_sudo" -- test
[[ $status -eq 0 && $calls == "apt-get update -qq
apt-get install -y --no-install-recommends wine64 wine32:i386" ]] ||
  fail "i386 already known: added again"

[[ $failures -eq 0 ]] || exit 1
echo "deps.sh read, installed and refused as it should"
