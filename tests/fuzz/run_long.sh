#!/usr/bin/env bash
# The long fuzz run: every target of a fuzz build for RUNS executions (10 million by
# default) or SECONDS (an hour by default), whichever comes first, with a summary line
# per target: executions and whether it crashed.
#   tests/fuzz/run_long.sh [BUILD_DIR] [RUNS] [SECONDS]
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-fuzz} runs=${2:-10000000} seconds=${3:-3600}
export QUILL_DATA=${QUILL_DATA:-$PWD/build/data}
for program in "$build"/fuzz_*; do
  name=${program##*/fuzz_}
  log=$(mktemp)
  tests/fuzz/run_fuzz.sh "$PWD/$program" "$PWD/tests/fuzz/corpus/$name" "$seconds" -runs="$runs" \
    >"$log" 2>&1
  rc=$?
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  printf '%-12s executions %-10s exit %s\n' "$name" "$execs" "$rc"
  [ "$rc" = 0 ] || tail -30 "$log"
  rm -f "$log"
done
