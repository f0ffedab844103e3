#!/usr/bin/env bash
# The long fuzz run: every target of a fuzz build (or those named) for RUNS
# executions (10 million by default) or SECONDS (an hour by default), whichever comes
# first, JOBS targets at a time (all at once by default), with a summary line per
# target: executions and whether it crashed. Inputs that crash are kept in the build
# folder.
#   tests/fuzz/run_long.sh [BUILD_DIR] [RUNS] [SECONDS] [JOBS] [TARGET...]
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-fuzz} runs=${2:-10000000} seconds=${3:-3600} jobs=${4:-0}
shift $(($# < 4 ? $# : 4))
export QUILL_DATA=${QUILL_DATA:-$PWD/build/data}
export QUILL_FUZZ_ARTIFACTS=${QUILL_FUZZ_ARTIFACTS:-$PWD/$build}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

programs=()
if [ $# -gt 0 ]; then
  for name in "$@"; do programs+=("$build/fuzz_$name"); done
else
  programs=("$build"/fuzz_*)
fi

run_one() {
  local program=$1 name=${1##*/fuzz_}
  tests/fuzz/run_fuzz.sh "$PWD/$program" "$PWD/tests/fuzz/corpus/$name" "$seconds" -runs="$runs" \
    >"$logs/$name.log" 2>&1
  echo $? >"$logs/$name.rc"
}

for program in "${programs[@]}"; do
  while [ "$jobs" -gt 0 ] && [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run_one "$program" &
done
wait

for program in "${programs[@]}"; do
  name=${program##*/fuzz_}
  log=$logs/$name.log
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  rc=$(cat "$logs/$name.rc")
  printf '%-12s executions %-10s exit %s\n' "$name" "$execs" "$rc"
  [ "$rc" = 0 ] || tail -30 "$log"
done
