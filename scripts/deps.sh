#!/usr/bin/env bash
# Installs the Debian packages that README.md lists and this machine lacks.
# Usage: scripts/deps.sh [run|test]   (test needs the run packages as well)
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/deps.sh [run|test]" >&2
  exit 2
}
[[ $# -le 1 ]] || usage
kind=${1:-run}
[[ $kind == run || $kind == test ]] || usage

# README.md is the one list: a line "<!-- packages:KIND -->" is followed by
# the package names, wrapped over as many indented lines as the paragraph
# needs, up to the next blank line. A name ending in ":i386" is a package of
# the 32-bit architecture (Wine's 32-bit side), which dpkg is told of first.
packages_for() {
  local marker="<!-- packages:$1 -->" names
  if ! grep -qxF "$marker" README.md; then
    echo "scripts/deps.sh: README.md has no line \"$marker\" before the $1 packages" >&2
    exit 1
  fi
  names=$(awk -v marker="$marker" '
    !inside && $0 == marker { inside = 1; next }
    inside && NF == 0 { exit }
    inside { print }' README.md)
  if [[ -z ${names//[[:space:]]/} ]]; then
    echo "scripts/deps.sh: README.md lists no packages after \"$marker\"" >&2
    exit 1
  fi
  echo "$names"
}

wanted=$(packages_for run)
if [[ $kind == test ]]; then wanted="$wanted $(packages_for test)"; fi

missing=()
for package in $wanted; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
add_i386=false
if printf '%s\n' "${missing[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386; then
  add_i386=true
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "scripts/deps.sh: these packages are missing: ${missing[*]}" >&2
    echo "Installing them needs root, and sudo is not installed: run this as root," >&2
    if $add_i386; then
      echo "or install them as root with: dpkg --add-architecture i386 && apt-get update &&" \
        "apt-get install ${missing[*]}" >&2
    else
      echo "or install them as root with: apt-get install ${missing[*]}" >&2
    fi
    exit 1
  fi
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if $add_i386; then "${sudo[@]}" dpkg --add-architecture i386; fi
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
