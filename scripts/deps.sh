#!/usr/bin/env bash
# Installs the Debian packages that README.md lists and this machine lacks.
# Usage: scripts/deps.sh run|test   (test needs the run packages as well)
set -euo pipefail
cd "$(dirname "$0")/.."

# README.md is the one list: a line "<!-- packages:KIND -->" is followed by
# an indented line of package names.
packages_for() {
  sed -n "/<!-- packages:$1 -->/{n;p}" README.md
}

wanted=$(packages_for run)
if [[ "${1:-run}" == test ]]; then wanted="$wanted $(packages_for test)"; fi

missing=()
for package in $wanted; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
