#!/usr/bin/env bash
# For developers, not CI (too slow for two cores): builds the list, shell and zuded window tests
# with ThreadSanitizer in a tree of their own and runs them headless. Qt is not instrumented, so
# its own internals are suppressed (tests/support/tsan.supp); nothing of the program's code is.
# Prints, per test executable and in all, the data races reported and how many of them are
# between two accesses of the program's own code (both stacks reach src/ first, through inlined
# Qt or standard-library headers at most): that figure should be 0. Exits non-zero when it is not, or when a test failed.
#   scripts/tsan.sh [filter]   filter: a pattern of the executables to run (default: all three sets)
# JOBS (default 3) limits the build; VELMO_TSAN_BUILD_DIR chooses the tree (build/tsan);
# VELMO_TSAN_TIMEOUT (seconds, default 3600) ends an executable that runs longer, as failed.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELMO_TSAN_BUILD_DIR:-$top/build/tsan}"
jobs="${JOBS:-3}"
filter="${1:-^test_(list|shell|zuded_ui)}"
logs="$build/tsan-logs"

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMO_SANITIZE=ON -DVELMO_TSAN=ON \
  -DVELMO_TESTS=ON >/dev/null || exit 1
mapfile -t targets < <(ninja -C "$build" -t targets all | sed -n 's/^\(test_[a-z0-9_]*\): .*/\1/p' \
  | grep -v '_autogen' | grep -E "$filter" | sort -u)
[ "${#targets[@]}" -gt 0 ] || { echo "tsan.sh: no test executable matches $filter"; exit 1; }
cmake --build "$build" -j "$jobs" --target "${targets[@]}" || exit 1

export QT_QPA_PLATFORM=offscreen
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  scratch="$(mktemp -d /dev/shm/velmo-tsan.XXXXXX)"
  trap 'rm -rf "$scratch"' EXIT
  export TMPDIR="$scratch"
fi
# suppress_equal_addresses=0: with it on, every racy 8 bytes of a large copy inside Qt (a
# download of megabytes) is compared with every address reported before, which takes hours.
export TSAN_OPTIONS="suppressions=$top/tests/support/tsan.supp:report_signal_unsafe=0:second_deadlock_stack=1:history_size=7:exitcode=0:suppress_equal_addresses=0"
rm -rf "$logs"
mkdir -p "$logs"

# A report's two access stacks each begin with a frame line "#0 function file:line". A stack is
# the program's when its first frame in src/ is reached before any other frame, frames in an
# inlined Qt or standard-library header (a file under an include/ folder) looked through: a
# QString copy or a std::vector index inlined into our code is our access (our headers are also
# reached through the build tree's links to them, module_headers/). The race is between
# two accesses of the program's own code when both stacks are, or the first is and the earlier
# one's stack could not be restored (then it is counted, not guessed at). The stacks after the
# two (the heap block, the threads' creation) are not looked at.
own_races() {
  awk -v src="$top/src/" -v links="$build/module_headers/" '
    function frame_is_own(line) {
      if (index(line, src) > 0 || index(line, links) > 0) return 1
      if (line ~ /\/include\//) return -1
      return 0
    }
    function finish() {
      if (in_race && own[1] && (own[2] || lost)) n++
      in_race = 0
    }
    /WARNING: ThreadSanitizer: data race/ { finish(); in_race = 1; side = 0; looking = 0; own[1] = own[2] = 0; lost = 0; next }
    !in_race { next }
    /^SUMMARY: ThreadSanitizer/ { finish(); next }
    /^ *#0 / { side++; looking = side <= 2 }
    looking && /^ *#[0-9]+ / { d = frame_is_own($0); if (d >= 0) { own[side] = d; looking = 0 }; next }
    /failed to restore the stack/ { if (side == 1) lost = 1 }
    END { finish(); print n + 0 }' "$1"
}

failed=0
total_races=0
total_own=0
for t in "${targets[@]}"; do
  log="$logs/$t.log"
  timeout "${VELMO_TSAN_TIMEOUT:-3600}" "$build/bin/$t" --gtest_brief=1 >"$log" 2>&1
  rc=$?
  [ "$rc" -eq 124 ] && echo "tsan.sh: $t ran longer than ${VELMO_TSAN_TIMEOUT:-3600} s" >>"$log"
  grep -q '^\[  FAILED  \]' "$log" && rc=1
  races=$(grep -c 'WARNING: ThreadSanitizer: data race' "$log")
  own=$(own_races "$log")
  total_races=$((total_races + races))
  total_own=$((total_own + own))
  status=ok
  [ "$rc" -ne 0 ] && { status=FAILED; failed=1; }
  printf '%-45s %-7s races %4d  own %4d\n' "$t" "$status" "$races" "$own"
done
echo "tsan.sh: ${#targets[@]} executables, $total_races races reported, $total_own between two accesses of the program's own code (logs in $logs)"
[ "$failed" -eq 0 ] && [ "$total_own" -eq 0 ]
