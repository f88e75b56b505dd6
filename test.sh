#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless:
#   ./test.sh              every test, ending with CTest's summary; fails too on a source file
#                          that does not match .clang-format, and on folders that include
#                          from each other (scripts/folder-graph.py)
#   ./test.sh --sanitize   the pure code and its tests under AddressSanitizer and UBSan (clang,
#                          the same build as the fuzz targets)
#   ./test.sh --tsan       the tests of the code that runs threads, under ThreadSanitizer
#   ./test.sh --bench      the benchmarks
#   ./test.sh --fuzz [SECONDS]  every fuzz target for SECONDS each (60), stopping at a finding
set -euo pipefail
SUITE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$SUITE_ROOT/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen

case "${1:-}" in
  --sanitize)
    # One clang build serves the sanitized tests and the fuzz targets: the pure code is
    # compiled once with the sanitizers and the fuzzer's coverage for both.
    SUITE_PACKAGES+=("${SUITE_FUZZ_PACKAGES[@]}")
    build="$SUITE_ROOT/build-sanitize"
    CC=clang CXX=clang++ suite_setup "$build" -DSUITE_FUZZ=ON -DSUITE_WERROR=OFF
    ;;
  --tsan)
    # Only what those tests need is built; every test program not built stays out of the run.
    build="$SUITE_ROOT/build-tsan"
    SUITE_BUILD_TARGETS="cogalloc_thread_tests" suite_setup "$build" -DSUITE_TSAN=ON -DSUITE_UI=OFF -DSUITE_BENCH=OFF
    only=(-R '^SearchThread\.')
    # A race fails its test even when the test's own checks pass.
    export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
    ;;
  --bench)
    suite_setup "$SUITE_ROOT/build"
    exec cmake --build "$SUITE_ROOT/build" --target bench
    ;;
  --fuzz)
    seconds="${2:-60}"
    [[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: ./test.sh --fuzz [SECONDS]" >&2; exit 2; }
    SUITE_PACKAGES+=("${SUITE_FUZZ_PACKAGES[@]}")
    build="$SUITE_ROOT/build-sanitize"
    CC=clang CXX=clang++ suite_setup "$build" -DSUITE_FUZZ=ON -DSUITE_WERROR=OFF
    exec "$SUITE_ROOT/scripts/fuzz.sh" "$build" "$seconds"
    ;;
  "")
    build="$SUITE_ROOT/build"
    suite_setup "$build"
    # The sources keep one layout, and no folder includes from a folder that includes it
    # back; a file that strays fails the run after the tests.
    "$SUITE_ROOT/scripts/check-format.sh" || checks_status=1
    "$SUITE_ROOT/scripts/folder-graph.py" --quiet || checks_status=1
    ;;
  *) echo "usage: ./test.sh [--sanitize|--tsan|--bench|--fuzz [SECONDS]]" >&2; exit 2 ;;
esac

# --no-tests=error: a build that registered no test is a failure, not a pass.
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)" "${only[@]}" || exit $?
exit "${checks_status:-0}"
