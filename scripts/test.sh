#!/usr/bin/env bash
# Builds and runs every test of the Linux edition twice, in Release and under
# AddressSanitizer + UndefinedBehaviorSanitizer (with the README's run command
# tried in between), then the Windows edition under Wine (64- and 32-bit),
# then fuzzes the core when clang is present.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

# Qt wants a private runtime folder; without one every test warns.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 0700 "$XDG_RUNTIME_DIR"

cmake --workflow --preset release
# The README's run command, run as it stands there, to a shown window; then
# the program-only build it leaves must install like the full one.
bash tests/on_private_display.sh 1280x1024 bash tests/run_command_test.sh
bash tests/install_test.sh build/app
cmake --workflow --preset asan
# The Windows edition, for 64-bit and for 32-bit Windows: cross-built with
# mingw-w64, its tests and its installer run under Wine (the 32-bit build's
# under Wine's 32-bit side) in private prefixes on private X displays.
cmake --workflow --preset windows
cmake --workflow --preset windows-x86
bash tests/windows_files_test.sh

if command -v clang++ >/dev/null; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz
  corpus=$(mktemp -d)
  # A finding is written to build/fuzz/ and named in the output above.
  build/fuzz/tests/fuzz/engine_fuzz -artifact_prefix=build/fuzz/ -max_total_time="${FUZZ_SECONDS:-20}" -max_len=1200 \
    -print_final_stats=1 "$corpus" tests/fuzz/seeds
  # The calculations' reader and evaluator, from seeds of their own.
  calc_corpus=$(mktemp -d)
  build/fuzz/tests/fuzz/calc_fuzz -artifact_prefix=build/fuzz/ -max_total_time="${FUZZ_SECONDS:-20}" -max_len=1200 \
    -timeout=10 -print_final_stats=1 "$calc_corpus" tests/fuzz/calc_seeds
  # The codes: integers, reals and addresses, from seeds of their own.
  codes_corpus=$(mktemp -d)
  build/fuzz/tests/fuzz/codes_fuzz -artifact_prefix=build/fuzz/ -max_total_time="${FUZZ_SECONDS:-20}" -max_len=1200 \
    -timeout=10 -print_final_stats=1 "$codes_corpus" tests/fuzz/codes_seeds
  echo "Fuzzing found nothing."
else
  echo "clang++ not found: the fuzzer was not run."
fi
