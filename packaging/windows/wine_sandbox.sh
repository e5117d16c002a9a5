# Sourced by the tests here that need a Wine prefix of their own: makes one
# in a throwaway folder and sets up the environment for the emulator that
# runs Windows programs in it. Removes everything when the shell exits.
# The sourcing script calls wine_sandbox PREFIX_SH first.
#   $work    the throwaway folder
#   $prefix  the Wine prefix, $work/prefix
wine_sandbox() {
  work=$(mktemp -d)
  prefix=$work/prefix
  trap 'WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

  # Whatever Wine or the program under test would add to a desktop's menus
  # or the user's folders lands in this home, not the real one.
  mkdir "$work/home"
  HOME=$work/home
  unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
  # Wine turns its arguments into UTF-16 by the locale; a Cyrillic path
  # survives only a UTF-8 one.
  LANG=C.UTF-8
  LC_ALL=C.UTF-8
  RADIXON_WINEPREFIX=$prefix
  export HOME LANG LC_ALL RADIXON_WINEPREFIX
  sh "$1" "$prefix"
}

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
