#!/usr/bin/env bash
# Runs every fuzz target of a SUITE_FUZZ build for the given seconds each, in turn, and
# stops at the first finding, leaving its input behind. Called by ./test.sh --fuzz.
#   scripts/fuzz.sh <build-dir> <seconds>
set -uo pipefail
build="$1"
seconds="$2"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The inputs each target found worth keeping grow here, beside the seeds of the tree; the
# findings go to their own folder.
work="$build/fuzz-work"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

summary=()
for program in "$build"/fuzz/fuzz_*; do
  # The same build holds the test program that replays the kept inputs; it is no target.
  [[ -x "$program" && "$program" != *_tests ]] || continue
  target="${program##*/fuzz_}"
  corpus="$work/corpus/$target"
  findings="$work/findings/$target"
  log="$work/$target.log"
  mkdir -p "$corpus" "$findings"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1
           -artifact_prefix="$findings/")
  [ -f "$root/fuzz/$target.dict" ] && options+=(-dict="$root/fuzz/$target.dict")
  echo "fuzz: $target for ${seconds}s"
  if ! "$program" "${options[@]}" "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    reproducer="$(ls -t "$findings"/* 2>/dev/null | head -n 1)"
    echo
    echo "fuzz: $target found a problem (log: $log)."
    if [ -n "$reproducer" ]; then
      echo "  its input:    $reproducer"
      echo "  run it again: $program $reproducer"
      echo "  once mended, keep it as a test:"
      echo "    mkdir -p $root/fuzz/regressions/$target && cp $reproducer $root/fuzz/regressions/$target/"
    fi
    exit 1
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)"
  summary+=("$(printf '%-16s %10s runs %8s exec/s' "$target" "${runs:-?}" "${rate:-?}")")
done

[ ${#summary[@]} -gt 0 ] || { echo "fuzz: no targets in $build/fuzz" >&2; exit 1; }
echo
echo "fuzz: no finding in ${seconds}s per target"
printf '  %s\n' "${summary[@]}"
