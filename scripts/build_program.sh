#!/usr/bin/env bash
# Configures and builds the Release program as users get it (a plain build: no tests, no
# sanitizers, no unity batches). run.sh builds it so before starting it, and test.sh builds it
# so, unoptimised, on every CI run, which keeps the two README commands from drifting apart.
# Usage: build_program.sh [BUILD_DIR [CMAKE_ARGUMENT...]]   (default build/release)
# Further arguments go to the configure step (test.sh's unoptimised check build).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build/release}"
shift || true
# Warnings do not fail this build: the optimiser's flow warnings (-Wmaybe-uninitialized at -O3)
# come and go with the compiler's version and inlining, and a user's build must not stop on one.
# The sanitizer tree of test.sh compiles the same code with -Werror and is CI's warning gate.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMO_TESTS=OFF -DVELMO_WERROR=OFF "$@"
cmake --build "$build" --target velmo
