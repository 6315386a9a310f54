#!/usr/bin/env bash
# Sets up, builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# them all, headless; builds the program as scripts/run.sh does, but unoptimised, without
# starting it.
# Exits non-zero on any failure.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELMO_TEST_BUILD_DIR:-$top/build/test}"
check="${VELMO_PROGRAM_CHECK_DIR:-$top/build/program_check}"
bash "$top/scripts/setup.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMO_SANITIZE=ON -DVELMO_TESTS=ON
# Everything the configure step found must come from setup.sh, or a fresh machine fails.
bash "$top/scripts/check_packages.sh" "$build"
cmake --build "$build"
# The program of the README's first command, each source compiled alone: a missing include
# that a unity batch of the test tree hides fails here. At -O0 (its own folder, so that run.sh's
# build/release stays optimised): the optimiser finds no missing include and took 40 % of this
# build's CPU time (1,135 s at -O3, 676 s at -O0).
bash "$top/scripts/build_program.sh" "$check" "-DCMAKE_CXX_FLAGS_RELEASE=-O0 -DNDEBUG"
echo "test.sh: built the unoptimised program $check/bin/velmo"
export QT_QPA_PLATFORM=offscreen
# The tests' scratch files (the projects they save and open, their settings stores) go to memory
# where the machine has it: on a disk every Save's flush made the step wait for the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  scratch="$(mktemp -d /dev/shm/velmo-tests.XXXXXX)"
  trap 'rm -rf "$scratch"' EXIT
  export TMPDIR="$scratch"
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$top/tests/support/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
