#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless:
#   ./test.sh              every test, ending with CTest's summary
#   ./test.sh --sanitize   the pure code and its tests under AddressSanitizer and UBSan
#   ./test.sh --bench      the benchmarks
set -euo pipefail
SUITE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$SUITE_ROOT/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen

case "${1:-}" in
  --sanitize)
    build="$SUITE_ROOT/build-sanitize"
    suite_setup "$build" -DSUITE_SANITIZE=ON -DSUITE_UI=OFF -DSUITE_BENCH=OFF
    ;;
  --bench)
    suite_setup "$SUITE_ROOT/build"
    exec cmake --build "$SUITE_ROOT/build" --target bench
    ;;
  "")
    build="$SUITE_ROOT/build"
    suite_setup "$build"
    ;;
  *) echo "usage: ./test.sh [--sanitize|--bench]" >&2; exit 2 ;;
esac

# --no-tests=error: a build that registered no test is a failure, not a pass.
exec ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)"
